// The start-up sequence: four seconds after a normal start it turns the start picture into the
// working catalogue, and runs again at every tick until one run gets through.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "updates/downloadsteps.h"

#include <QMenu>
#include <QTimer>

#include <exception>

void TForm1::connectStartup()
{
    connectHandler(Timer5, &QTimer::timeout, this, &TForm1::Timer5Timer);
}

void TForm1::Timer5Timer()
{
    try {
        setMenuGroupsVisible(true);
        // The update command without its notice: while the price list cannot be loaded the sequence
        // runs again at every tick, and a notice at each would bury the window.
        updateCommand();
        Panel2->setVisible(true);
        Panel18->setVisible(true);
        SV->setVisible(true);
        showPage(QStringLiteral("main"));
        clickMenuItem(SpeedButton2);
        loadprice();
        Timer5->stop();
    } catch (const std::exception&) {
        // The timer stays on: the next tick runs the whole sequence again.
    }
}
