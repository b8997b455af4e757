#pragma once
// The main window with its Save command's windows replaced: the save dialog
// returns the name and type the test chose, an existing file is replaced, the
// error box is a recorder, and the error log goes to a folder of the test's own.

#include "MainWindowFixture.h"

#include "picture/SaveCommand.h"
#include "support/ReportedErrors.h"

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
    }

    void type(const QString& text) { QTest::keyClicks(window->Memo, text); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString chosenName;
    ImageFormat chosenFormat = InitialImageFormat;
    int dialogRuns = 0;
    ReportedErrors errors;
    QStringList& reported = errors.texts;
    QByteArray log() const { return errors.log(); }
};
