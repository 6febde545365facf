// SPDX-License-Identifier: MIT
#include "Application.h"
#include "DisplayChoice.h"
#include "FontconfigWarmUp.h"
#include "QtDialogs.h"
#include "SingleWindow.h"
#include "StateFilesOnDisk.h"
#include "FontSubstitutes.h"
#include "EditFormOnDemand.h"
#include "TMainForm.h"
#include "TerminationSignals.h"
#include "Failure.h"

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

void loadJapaneseButtonTexts(Application &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

// Read as the PNG it is: left to find the format itself, Qt would first load
// every image plugin installed to ask whether one reads it better.
QPixmap png(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addPixmap(png(QStringLiteral(":/pokerotto.png")));
    icon.addPixmap(png(QStringLiteral(":/pokerotto-16.png")));
    return icon;
}

DisplayChoice startupDisplay;

// What Qt says while it opens the display, told only when it succeeds.
QList<std::pair<QtMsgType, QString>> startupMessages;

// Qt ends a program whose display cannot be opened with an abort and a text
// of its own; this program says what it looked for, and ends without a core.
void endAtFailedDisplay(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        startupMessages.append({type, message});
        return;
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(startupDisplay.unusableDisplay()));
    std::fflush(stderr);
    ::_exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    // A file-size limit must make a save fail with its message, not end the
    // program with the lists unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    startupDisplay = DisplayChoice::fromProcess(argc, argv);
    if (const std::optional<QString> missing = startupDisplay.missingDisplay()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(*missing));
        return 1;
    }
    // Only where there is a display to show fonts on.
    FontconfigWarmUp fontconfig;
    if (const std::optional<QByteArray> platform = startupDisplay.platformToAskFor())
        qputenv("QT_QPA_PLATFORM", *platform);
    std::unique_ptr<Application> app;
    const QtMessageHandler qtMessageHandler = qInstallMessageHandler(endAtFailedDisplay);
    try {
        app = std::make_unique<Application>(argc, argv);
    } catch (...) {
        std::fputs("pokerotto: the application could not start\n", stderr);
        return 0;
    }
    qInstallMessageHandler(qtMessageHandler);
    for (const auto &[type, message] : std::as_const(startupMessages))
        qtMessageHandler(type, QMessageLogContext(), message);
    // One window per data folder, the current one (see TMainForm::captureBaseDir):
    // a copy already running there is asked to show itself, before this one
    // builds a window or reads a file.
    SingleWindow singleWindow(SingleWindow::socketPathFor(QDir::currentPath()));
    if (singleWindow.claim() == SingleWindow::Claim::HandedOver)
        return 0;
    QtDialogs boxes;
    Dialogs::setStandard(&boxes);
    try {
        Application::setTitle(QStringLiteral("ぽけろっと"));
        QApplication::setApplicationName(QStringLiteral("pokerotto"));
        QGuiApplication::setDesktopFileName(QStringLiteral("pokerotto"));
        QApplication::setWindowIcon(applicationIcon());
        loadJapaneseButtonTexts(*app);
        StateFilesOnDisk stateFiles;
        // On another core while the window is built.
        const TMainForm::FilesToRead files = TMainForm::filesToRead();
        stateFiles.readAhead(files.listFiles, files.textStore, files.textStoreList);
        fontconfig.finish();
        installJapaneseFontSubstitutes();
        TMainForm mainForm(stateFiles);
        EditFormOnDemand editForm(mainForm);
        mainForm.setEditForm(editForm);
        // Told to end: the saves of a close, then the end, also from within
        // a box that is open, since nobody may be there to answer it.
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::received, [&mainForm] {
            const bool saved = mainForm.saveAtSessionEnd([](const QString &message) {
                std::fprintf(stderr, "pokerotto: the lists could not be saved: %s\n", qUtf8Printable(message));
            });
            std::fflush(stderr);
            ::_exit(saved ? 0 : 1);
        });
        mainForm.show();
        QObject::connect(&singleWindow, &SingleWindow::showRequested, &mainForm, &TMainForm::bringUp);
        singleWindow.acceptRequests();
        Application::exec();
    } catch (...) {
        reportCurrentFailure();
    }
    return 0;
}
