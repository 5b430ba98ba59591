#pragma once

// The toolkit's own texts (standard dialogs, buttons, menus, the web engine's pages) in Russian,
// whatever the system's language. Loads the Russian translations installed with Qt into the running
// application; answers whether both catalogues were found. Without them the program still runs,
// with the toolkit's English texts wherever it does not set a text of its own.
bool loadToolkitTranslations();
