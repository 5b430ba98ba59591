#pragma once
#include <QObject>
#include <QString>

#include <exception>

// The crash catcher: a component owned by its form that, while enabled, is the application's one
// exception handler. It absorbs every exception a handler lets escape without showing anything and,
// when its options ask for it, leaves an image of the active form and a short report about the
// machine in the current folder. The exception itself is written nowhere.
class TCatcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool GenerateScreenshot READ GenerateScreenshot WRITE setGenerateScreenshot)
    Q_PROPERTY(bool UseJpegFormat READ UseJpegFormat WRITE setUseJpegFormat)
    Q_PROPERTY(bool CollectInfo READ CollectInfo WRITE setCollectInfo)
    Q_PROPERTY(QString UserName READ UserName)
    Q_PROPERTY(QString ComputerName READ ComputerName)

public:
    // A new catcher is detached, with every option off.
    explicit TCatcher(QObject* owner);
    // Detaches whatever handler the application holds, even when this catcher was never enabled.
    ~TCatcher() override;

    // True attaches this catcher to the application, replacing any handler; false detaches the
    // application's handler, whoever attached it. Only records the last value written.
    bool Enabled() const { return FEnabled; }
    void setEnabled(bool value) { WriteEnabled(value); }

    bool GenerateScreenshot() const { return FGenerateScreenshot; }
    void setGenerateScreenshot(bool value) { FGenerateScreenshot = value; }
    // The image is kept only as a bitmap: with this option on, no image file is written at all.
    bool UseJpegFormat() const { return FJPEGScreenshot; }
    void setUseJpegFormat(bool value) { FJPEGScreenshot = value; }
    bool CollectInfo() const { return FCollectInfo; }
    void setCollectInfo(bool value) { FCollectInfo = value; }

    // Asked of the system on every read; "n/a" when it gives none.
    QString UserName() const { return ReadUserName(); }
    QString ComputerName() const { return ReadComputerName(); }

    // Base name (no folder, no extension) of the report files of the last exception; empty until one.
    const QString& reportBaseName() const { return Fn; }

    // The exception handler: names the report files and writes those the options ask for. Returns
    // normally: to the application the exception is then handled.
    void Catcher(QObject* sender, std::exception_ptr e);
    // Fn + ".bmp" in the current folder, unless UseJpegFormat. Throws FileError.
    void DoGenerateScreenshot();
    // Fn + ".txt" in the current folder: the four-line report. Throws FileError.
    void DoCollectInfo(std::exception_ptr e);

private:
    void WriteEnabled(bool value);
    void AttachHandler();
    void DetachHandler();
    QString ReadUserName() const;
    QString ReadComputerName() const;

    bool FEnabled = false;
    bool FGenerateScreenshot = false;
    bool FJPEGScreenshot = false;
    bool FCollectInfo = false;
    QString Fn;
};
