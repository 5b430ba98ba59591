#pragma once
#include "app/tform1.h"
#include "httptestserver.h"
#include "programfolder.h"
#include "unreachablehost.h"
#include "unreadablefiles.h"

#include <QComboBox>

#include <memory>
#include <optional>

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

// What stands between the program and a download, as a table's row names it: "server" nothing,
// "stopped" a server that no longer listens, "unreachable" a host whose connections never complete
// (the window's download host is pointed at it), "read-only" a program folder the user cannot write.
// It stays in the way while the object lives.
class DownloadObstacle {
public:
    DownloadObstacle(const QString& place, UpdatesFixture& f) : m_host(f.server.host())
    {
        if (place == u"stopped")
            f.server.stop();
        if (place == u"unreachable")
            f.form->downloadHost = m_host = m_unreachable.emplace().host();
        if (place == u"read-only")
            m_readOnly = std::make_unique<UnwritableFolders>(f.folder.path(), QStringList{f.folder.path()});
    }
    // False when the folder could not be made read-only here.
    bool inPlace() const { return !m_readOnly || m_readOnly->unwritable(); }
    // The host the downloads go to.
    const QString& host() const { return m_host; }

private:
    QString m_host;
    std::optional<UnreachableHost> m_unreachable;
    std::unique_ptr<UnwritableFolders> m_readOnly;
};
