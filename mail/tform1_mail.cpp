// Mail dispatch: the order mailed to the chosen manager from the first sender mailbox, with the
// second as a fallback; and messages to the manager or to support.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "mail/mailmessage.h"
#include "mail/mailnotices.h"
#include "platform/addresslist.h"
#include "platform/fileerror.h"
#include "platform/programfiles.h"
#include "platform/prompts.h"
#include "platform/smtpclient.h"
#include "platform/textencoding.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

SmtpSubmission submissionFrom(const MailSettings& settings, const QString& mailbox, const QString& password,
                              const MailMessage& message)
{
    SmtpSubmission submission;
    submission.host = settings.host;
    submission.port = settings.port;
    submission.user = mailbox;
    submission.password = password;
    submission.from = mailbox;
    submission.recipients = message.recipients;
    submission.message = composeMailMessage(message);
    submission.caFile = settings.caFile;
    submission.connectTimeout = settings.connectTimeout;
    submission.stallTimeout = settings.stallTimeout;
    return submission;
}

} // namespace

void TForm1::connectMail()
{
    connectHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connectHandler(ComboBox2, &QComboBox::textActivated, this, &TForm1::ComboBox2Change);
}

SmtpOutcome TForm1::sendOrderMail(const QString& mailbox, const QString& password)
{
    const MailMessage message = orderMail(mailbox, par(ParSettings::ManagerAddress), lang(37), Edit5->text(), lang(32),
                                          Edit6->text(), composedOrderLines());
    const SmtpResult result = submitMail(submissionFrom(mailSettings, mailbox, password, message));
    if (result.outcome == SmtpOutcome::Sent)
        orderSent();
    return result.outcome;
}

void TForm1::orderSent()
{
    showNotice(this, lang(107));
    showPage(Label38);
    // The server has the order: recording it must not make it count as unsent, or it would go twice.
    // The user is told it is not among the sent orders, and why.
    try {
        sendapp();
    } catch (const FileError& error) {
        showNotice(this, unrecordedOrderNotice(error));
    }
    setSearchVisible(false);
    Panel18->show();
    SV->show();
    basketchanged = 0;
}

SmtpOutcome TForm1::corpmail()
{
    return sendOrderMail(mailSettings.mailbox1, mailSettings.password1);
}

SmtpOutcome TForm1::yandexmail()
{
    return sendOrderMail(mailSettings.mailbox2, mailSettings.password2);
}

void TForm1::Button1Click()
{
    // Without a manager's address neither mailbox can send; the user is told where to choose one, not
    // to check the connection.
    const AddressListFault managerFault = addressListFault(addressesOf(par(ParSettings::ManagerAddress)));
    if (managerFault != AddressListFault::None) {
        showNotice(this, unaddressedOrderNotice(managerFault, O1->title(), SpeedButton15->text()));
        return;
    }
    // Checked before the mail goes: once it has, the order is recorded whatever its name.
    if (!orderNameFits(filePath(ProgramFiles::sentIndex)))
        return;
    SmtpOutcome outcome = corpmail();
    // Without a 250 to the order the second mailbox sends it, even where the first server may have
    // kept it: an order that arrives twice is better than one the user is told was not sent.
    if (outcome != SmtpOutcome::Sent)
        outcome = yandexmail();
    if (outcome != SmtpOutcome::Sent)
        showNotice(this, lang(108));
}

void TForm1::ComboBox2Change(const QString& phrase)
{
    Memo4->appendPlainText(phrase);
}

void TForm1::Button7Click()
{
    const QString recipients = ComboBox2->isHidden() ? par(ParSettings::ManagerAddress) : mailSettings.supportAddress;
    const MailMessage message = messageMail(mailSettings.mailbox2, recipients, lang(75), Edit2->text(), lang(76),
                                            Edit3->text(), splitTextLines(Memo4->toPlainText()));
    const SmtpResult result =
        submitMail(submissionFrom(mailSettings, mailSettings.mailbox2, mailSettings.password2, message));
    // A message the server did not take stays in the field as typed, to be sent again.
    if (result.outcome == SmtpOutcome::Sent)
        Memo4->clear();
    else
        showNotice(this, unsentMessageNotice(result, mailSettings.host));
}
