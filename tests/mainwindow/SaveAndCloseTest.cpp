// The Save command from the main window, the exit question and the close
// query, with the real message box answered by clicking its buttons.

#include "SaveFlowFixture.h"

#include "kit/VornMessageText.h"
#include "support/MessageBoxDriver.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>

namespace {

// Presses a button of the next message box, remembering its text.
void answerMessageBox(const char* button, QString* seenText = nullptr)
{
    onNextMessageBox([button, seenText](TfrmVornMsg& box) {
        if (seenText)
            *seenText = box.lblTitle->text();
        clickBoxButton(box, button);
    });
}

class SaveAndClose : public SaveFlowTest {};

}  // namespace

TEST_F(SaveAndClose, SavingDisablesSaveUntilTheTextChanges)
{
    type(QStringLiteral("Hello"));
    chosenName = dir.filePath(QStringLiteral("Hello"));
    ASSERT_TRUE(window->btnSave->isEnabled());
    QTest::mouseClick(window->btnSave, Qt::LeftButton);
    EXPECT_EQ(files(), (QStringList{"Hello-GIF.glm", "Hello.gif"}));
    EXPECT_FALSE(window->mnSave->isEnabled());
    EXPECT_FALSE(window->btnSave->isEnabled());
    EXPECT_FALSE(view->PictureModified);
    EXPECT_EQ(QApplication::focusWidget(), window->Memo);

    window->mnSaveClick();  // disabled: nothing happens
    EXPECT_EQ(dialogRuns, 1);

    type(QStringLiteral("!"));
    EXPECT_TRUE(window->mnSave->isEnabled());
    EXPECT_TRUE(window->btnSave->isEnabled());
}

TEST_F(SaveAndClose, FailedSaveIsReportedOnceAndLeavesSaveEnabled)
{
    type(QStringLiteral("Hello"));
    chosenName = dir.filePath(QStringLiteral("vanished/Hello"));
    window->mnSaveClick();
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.value(0).contains(QStringLiteral("vanished")));  // the box says what went wrong
    EXPECT_EQ(log().count('\r'), 1);
    EXPECT_TRUE(log().contains("vanished"));
    EXPECT_TRUE(window->mnSave->isEnabled());
    EXPECT_TRUE(view->PictureModified);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(SaveAndClose, ClosingWithAnEmptyMemoAsksNothing)
{
    font().edSize->setText(QStringLiteral("30"));  // modified, but no text
    ASSERT_TRUE(view->PictureModified);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SaveAndClose, CancelKeepsTheProgramOpen)
{
    type(QStringLiteral("Hello"));
    QString question;
    answerMessageBox("btnClose", &question);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(window->FormReady);
    EXPECT_EQ(question, QStringLiteral("Text and/or parameters have been changed.\rDo you want to save the changes?\r"));
}

TEST_F(SaveAndClose, NoClosesWithoutSaving)
{
    type(QStringLiteral("Hello"));
    answerMessageBox("btnNo");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(SaveAndClose, YesSavesEvenWhenSaveIsDisabledAndClosesAfterACancelledDialog)
{
    type(QStringLiteral("Hello"));
    chosenName = dir.filePath(QStringLiteral("Hello"));
    window->mnSaveClick();
    ASSERT_FALSE(window->mnSave->isEnabled());
    choose(editor(ColorEditorKind::Text)->list, 10);  // only a colour changes after the save
    ASSERT_TRUE(view->PictureModified);

    chosenName.clear();  // the user cancels the save dialog
    answerMessageBox("btnOk");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogRuns, 2);
}

TEST_F(SaveAndClose, ChangesThatOnlyRepaintAfterASaveAreStillAskedAbout)
{
    type(QStringLiteral("Hello"));
    chosenName = dir.filePath(QStringLiteral("Hello"));
    choose(shadow().cmbShadow_Size, 3);

    // A colour moved on a scroll bar: the picture changes, the read-out does not.
    window->mnSaveClick();
    ASSERT_FALSE(view->PictureModified);
    drag(editor(ColorEditorKind::Background)->bars[1], 40);
    EXPECT_EQ(window->params().BackgroundColor, 0xFF28FFu);
    EXPECT_TRUE(view->PictureModified);
    QString question;
    answerMessageBox("btnClose", &question);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Text and/or parameters")));

    // The shadow switched off: no refresh, but a different picture.
    window->runSaveFlow();
    ASSERT_FALSE(view->PictureModified);
    choose(shadow().cmbShadow_Size, 0);
    EXPECT_TRUE(view->PictureModified);
}

TEST_F(SaveAndClose, YesWithAFailingSaveKeepsTheProgramOpen)
{
    type(QStringLiteral("Hello"));
    chosenName = dir.filePath(QStringLiteral("vanished/Hello"));
    answerMessageBox("btnOk");
    EXPECT_FALSE(window->close());
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(window->isVisible());
}

// Whatever the save raises stops at the Save command's boundary: the close
// query sees a failed save and the program stays open with the picture unsaved.
TEST_F(SaveAndClose, AnyErrorOfTheSaveKeepsTheProgramOpen)
{
    struct DialogVanished {};
    SaveSteps steps;
    steps.chooseFile = [](ImageFormat&) -> QString { throw DialogVanished{}; };
    window->setSaveSteps(steps);
    type(QStringLiteral("Hello"));
    answerMessageBox("btnOk");
    EXPECT_FALSE(window->close());
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(view->PictureModified);
    EXPECT_EQ(log().count('\r'), 1);
}

// A name made to look like the end of a record and a record of its own still
// gives one record.
TEST_F(SaveAndClose, AFileNameWithControlCharactersGivesOneRecord)
{
    type(QStringLiteral("Hello"));
    chosenName = dir.filePath(QStringLiteral("gone\r\tglimmerset\t01.01.2024 00:00:00\t00000000\tall saved/Hello"));
    window->mnSaveClick();
    EXPECT_EQ(reported.size(), 1);
    const QByteArray record = log();
    EXPECT_EQ(record.count('\r'), 1);
    EXPECT_EQ(record.count('\t'), 3);
    EXPECT_TRUE(record.contains("gone\\r\\tglimmerset\\t01.01.2024")) << record.toStdString();
}

TEST_F(SaveAndClose, EscapeAsksTheExitQuestionBeforeTheSaveQuestion)
{
    type(QStringLiteral("Hello"));
    answerMessageBox("btnClose");  // "no" to the exit question
    QTest::keyClick(window->Memo, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());

    QString saveQuestion;
    answerMessageBox("btnOk");  // exit: yes
    QTimer::singleShot(50, [&] { answerMessageBox("btnNo", &saveQuestion); });
    QTest::keyClick(window->Memo, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(saveQuestion.startsWith(QStringLiteral("Text and/or parameters")));
}
