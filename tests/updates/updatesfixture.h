#pragma once
#include "app/tform1.h"
#include "httptestserver.h"
#include "programfolder.h"

#include <QComboBox>

#include <memory>

// A main window in a temporary program folder, whose download host is a test server on 127.0.0.1.
struct UpdatesFixture {
    ProgramFolder folder;
    HttpTestServer server;
    std::unique_ptr<TForm1> form;

    UpdatesFixture() : form(std::make_unique<TForm1>(folder.path())) { form->downloadHost = server.host(); }

    // The names the personal-manager box offers, in order.
    QStringList managerNames() const
    {
        QStringList names;
        for (int i = 0; i < form->ComboBox6->count(); ++i)
            names.append(form->ComboBox6->itemText(i));
        return names;
    }
};
