#pragma once
// The main window with its Save command's windows replaced: the save dialog
// returns the name and type the test chose, an existing file is replaced, the
// error box is a recorder, and the error log goes to a folder of the test's own.

#include "MainWindowFixture.h"

#include "app/ErrorLog.h"
#include "app/GlimmersetApplication.h"
#include "picture/SaveCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class SaveFlowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SaveSteps steps;
        steps.chooseFile = [this](ImageFormat& format) {
            ++dialogRuns;
            format = chosenFormat;
            return chosenName;
        };
        steps.askExisting = [](const QString&) { return FileExistsResult::Replace; };
        steps.showProgress = [] { return std::unique_ptr<SaveProgress>(); };
        window->setSaveSteps(steps);
        reported.clear();
        previousLog = ErrorLogSetup();
        ErrorLogSetup().programPath = logDir.filePath(QStringLiteral("glimmerset"));
        previousReporter = ErrorReportSlot();
        ErrorReportSlot() = [this](const QString& text) { reported << text; };
    }
    void TearDown() override
    {
        ErrorReportSlot() = previousReporter;
        ErrorLogSetup() = previousLog;
        MainWindowTest::TearDown();
    }

    void type(const QString& text) { QTest::keyClicks(window->Memo, text); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString chosenName;
    ImageFormat chosenFormat = InitialImageFormat;
    int dialogRuns = 0;
    QStringList reported;
    std::function<void(const QString&)> previousReporter;
    QTemporaryDir logDir;
    ErrorLogEnvironment previousLog;
    QByteArray log() const
    {
        QFile file(logDir.filePath(QStringLiteral("glimmerset.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
