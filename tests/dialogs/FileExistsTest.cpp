/*
 * Checks the dialog that asks what to do when a file being saved already exists: the result of
 * each way of closing it, how the file's permission bits decide which choice is offered, its texts
 * in both languages, how it handles long names, where it opens, the beep on each activation, and
 * its designed sizes and colours. The fixture writes a small file into a temporary folder. ask
 * arms whenShown and then calls the blocking FileAlreadyExists, so each test acts on the dialog
 * while it waits for an answer. If no dialog appears, the active modal widget is closed so the
 * call returns and does not hang.
 */
#include "DialogTestSupport.h"

#include "kit/VornBitBtn.h"
#include "kit/VornLabel.h"
#include "kit/KitTitleBar.h"
#include "kit/VornFileAlreadyExists.h"
#include "kit/WrappedTitleLabel.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Act = std::function<void(TfrmFileExists*)>;

class FileExistsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Only the file's existence and permissions matter; its content is a few header bytes.
        path = folder.filePath(QStringLiteral("Hello.gif"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("GIF89a");
    }
    void TearDown() override
    {
        // Gives the owner write access back before the temporary folder and its file are removed.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Asks the question and acts on the dialog while it waits for the answer.
    FileExistsResult ask(const Act& act, QWidget* owner = nullptr)
    {
        whenShown<TfrmFileExists>([act](TfrmFileExists* dialog) {
            if (!dialog) {
                ADD_FAILURE() << "no file-exists dialog";
                // Closing whatever modal widget is open lets FileAlreadyExists return, so a
                // missing dialog fails the test and does not block it.
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            act(dialog);
        });
        return FileAlreadyExists(owner, path);
    }

    // Leaves read bits only, so the owner, group and others lose write access.
    void makeReadOnly() { ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup)); }

    QTemporaryDir folder;
    QString path;
};

TEST_F(FileExistsTest, EachWayOfClosingGivesItsResult)
{
    struct Case {
        const char* name;
        Act act;
        FileExistsResult result;
    };
    const Case cases[] = {
        {"OK with replace preselected", [](TfrmFileExists* d) { QTest::mouseClick(d->btnOk, Qt::LeftButton); },
         FileExistsResult::Replace},
        {"different-name text, then OK",
         [](TfrmFileExists* d) {
             QTest::mouseClick(d->lblSave, Qt::LeftButton);
             QTest::mouseClick(d->btnOk, Qt::LeftButton);
         },
         FileExistsResult::SaveWithDifferentName},
        {"different-name radio button, then OK",
         [](TfrmFileExists* d) {
             // Clicks at a fixed point near the button's top-left corner, not at its centre.
             QTest::mouseClick(d->rdbSave, Qt::LeftButton, {}, QPoint(6, 8));
             QTest::mouseClick(d->btnOk, Qt::LeftButton);
         },
         FileExistsResult::SaveWithDifferentName},
        {"different name, then back to replace by its text",
         [](TfrmFileExists* d) {
             // Clicking a choice's text selects that choice just as its radio button does, and
             // switching back works the same way.
             QTest::mouseClick(d->lblSave, Qt::LeftButton);
             QTest::mouseClick(d->lblReplace, Qt::LeftButton);
             QTest::mouseClick(d->btnOk, Qt::LeftButton);
         },
         FileExistsResult::Replace},
        {"Cancel", [](TfrmFileExists* d) { QTest::mouseClick(d->btnCancel, Qt::LeftButton); },
         FileExistsResult::Cancelled},
        {"Esc after choosing",
         [](TfrmFileExists* d) {
             QTest::mouseClick(d->lblSave, Qt::LeftButton);
             // Esc cancels even after the choice was changed.
             QTest::keyClick(d, Qt::Key_Escape);
         },
         FileExistsResult::Cancelled},
        {"Esc while a radio button has the focus",
         [](TfrmFileExists* d) {
             d->rdbSave->setFocus();
             // Esc sent to a focused radio button must still reach the dialog and cancel it.
             QTest::keyClick(d->rdbSave, Qt::Key_Escape);
         },
         FileExistsResult::Cancelled},
        {"close from the title bar", [](TfrmFileExists* d) { d->close(); }, FileExistsResult::Cancelled},
    };
    // Each case asks again, opening a fresh dialog on the same file.
    for (const Case& c : cases)
        EXPECT_EQ(ask(c.act), c.result) << c.name;
    // No dialog may stay visible after all cases have been answered.
    EXPECT_EQ(findTopLevel<TfrmFileExists>(), nullptr);
}

TEST_F(FileExistsTest, AWritableFileOffersReplacePreselected)
{
    bool checked = false;
    ask([&](TfrmFileExists* d) {
        checked = true;
        EXPECT_TRUE(d->rdbReplace->isEnabled());
        EXPECT_TRUE(d->lblReplace->isEnabled());
        EXPECT_TRUE(d->rdbReplace->isChecked());
        EXPECT_FALSE(d->rdbSave->isChecked());
        // Checking one radio button clears the other.
        d->rdbSave->setChecked(true);
        EXPECT_FALSE(d->rdbReplace->isChecked());
        d->close();
    });
    EXPECT_TRUE(checked);
}

TEST_F(FileExistsTest, AReadOnlyFileCanOnlyBeSavedUnderADifferentName)
{
    // Once write access is gone, Replace is greyed out and the different-name choice is
    // preselected.
    makeReadOnly();
    EXPECT_TRUE(FileIsReadOnly(path));
    const FileExistsResult result = ask([](TfrmFileExists* d) {
        EXPECT_FALSE(d->rdbReplace->isEnabled());
        EXPECT_FALSE(d->lblReplace->isEnabled());
        EXPECT_FALSE(d->rdbReplace->isChecked());
        EXPECT_TRUE(d->rdbSave->isChecked());
        // The greyed text takes no click.
        QTest::mouseClick(d->lblReplace, Qt::LeftButton);
        EXPECT_TRUE(d->rdbSave->isChecked());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(result, FileExistsResult::SaveWithDifferentName);
}

TEST_F(FileExistsTest, ReadOnlyComesFromThePermissionBits)
{
    EXPECT_FALSE(FileIsReadOnly(path));
    makeReadOnly();
    // Holds whoever runs the program, a user who may write any file included.
    EXPECT_TRUE(FileIsReadOnly(path));
    // A file that has disappeared meanwhile can be replaced.
    EXPECT_FALSE(FileIsReadOnly(folder.filePath(QStringLiteral("gone.gif"))));
}

TEST(FileExistsTexts, TextsFollowTheInterfaceLanguage)
{
    struct Case {
        LanguageIndex language;
        const char *title, *line, *replace, *save, *ok, *cancel, *okTip;
    };
    // English first, then Russian; the OK tooltips break lines at different places in each
    // language.
    const Case cases[] = {
        {English, "The file “Hello.gif” already exist.", "Do you want to:", "Replace existing file.",
         "Save with a different name  (+ Copy …).", "OK", "Cancel",
         " close the dialog box and save \n any changes you have made "},
        {Russian, "Файл “Hello.gif” уже существует.", "Хотите ли вы:", "Заменить существующий файл.",
         "Сохранить с другим именем  (+ Copy …).", "\u041E\u041A", "Отменить",
         " закрыть диалоговое окно и \n сохранить все изменения, \n сделанные Вами "},
    };
    for (const Case& c : cases) {
        LanguageForTest language(c.language);
        TfrmFileExists dialog(OwnerRect{-1, -1, -1, -1}, QStringLiteral("Hello.gif"), false);
        dialog.show();
        // The window title is the program's name, while the question goes into the title label.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Glimmerset"));
        EXPECT_EQ(dialog.lblTitle->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog.lblLine_0->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(dialog.lblReplace->text(), QString::fromUtf8(c.replace));
        EXPECT_EQ(dialog.lblSave->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(dialog.btnOk->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(dialog.btnCancel->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(dialog.btnOk->toolTip(), QString::fromUtf8(c.okTip));
        // Every text fits its label.
        for (QLabel* label : {static_cast<QLabel*>(dialog.lblReplace), static_cast<QLabel*>(dialog.lblSave)})
            EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_LE(dialog.lblSave->geometry().right(), dialog.pnlGeneralPanel->width());
        dialog.close();
    }
}

TEST(FileExistsLayout, ALongNameStaysInsideTheTitleAndTheDialogKeepsItsSize)
{
    // Far too long for two lines, so the title has to be shortened.
    const QString longName = QString(120, QLatin1Char('x')) + QStringLiteral(" and more words in the name.gif");
    for (const QString& name : {QStringLiteral("Hello.gif"), QString(40, QLatin1Char('w')) + QStringLiteral(".gif"),
                                longName}) {
        TfrmFileExists dialog(OwnerRect{-1, -1, -1, -1}, name, false);
        dialog.show();
        // The client area keeps its designed size however long the name is.
        EXPECT_EQ(dialog.clientArea()->size(), QSize(FileExistsClientWidth, FileExistsClientHeight));
        const QString title = dialog.lblTitle->text();
        // The height of the title wrapped at the label's width must fit the label, so no line of
        // it is hidden.
        EXPECT_LE(WrappedTitleLabel::wrappedHeight(title, dialog.lblTitle->font(), dialog.lblTitle->width()),
                  dialog.lblTitle->height())
            << title.toStdString();
        // However the name is shortened, its extension and the end of the sentence are kept.
        EXPECT_TRUE(title.endsWith(QStringLiteral(".gif” already exist."))) << title.toStdString();
    }
    // A name that fits in two lines is shown whole.
    const QString name = QString(20, QLatin1Char('w')) + QStringLiteral(".gif");
    TfrmFileExists dialog(OwnerRect{-1, -1, -1, -1}, name, false);
    EXPECT_TRUE(dialog.lblTitle->text().contains(name));
}

TEST_F(FileExistsTest, OpensOverTheOwnerOrOnTheWorkArea)
{
    const QRect area = WorkArea();
    QWidget owner;
    owner.setGeometry(60, 40, 700, 500);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QPoint over, alone, small;
    QSize size;
    ask(
        [&](TfrmFileExists* d) {
            over = d->pos();
            size = d->size();
            d->close();
        },
        &owner);
    const QRect outer = owner.frameGeometry();
    // Centred on the owner's frame, with integer halving of the leftover width and height.
    EXPECT_EQ(over, QPoint(outer.left() + (outer.width() - size.width()) / 2,
                           outer.top() + (outer.height() - size.height()) / 2));

    ask([&](TfrmFileExists* d) {
        alone = d->pos();
        d->close();
    });
    // With no owner, the dialog is centred on the work area.
    EXPECT_EQ(alone, PlaceOnWorkArea(area, size.width(), size.height(), PlaceCenter, PlaceCenter));

    // An owner lower than the dialog is not used for placement, so the dialog lands where it did
    // with no owner.
    owner.resize(700, 100);  // lower than the dialog
    QApplication::processEvents();
    ask(
        [&](TfrmFileExists* d) {
            small = d->pos();
            d->close();
        },
        &owner);
    EXPECT_EQ(small, alone);
}

TEST(FileExistsActivation, EveryActivationBeeps)
{
    TfrmFileExists dialog(OwnerRect{-1, -1, -1, -1}, QStringLiteral("Hello.gif"), false);
    int beeps = 0;
    // Counts activationBeeped to show that each activation, not just the first, gives a beep.
    QObject::connect(&dialog, &TfrmFileExists::activationBeeped, [&beeps] { ++beeps; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    // Some platforms do not activate a window on request; there the count could not be checked.
    if (!dialog.isActiveWindow())
        GTEST_SKIP() << "this platform does not activate windows";
    EXPECT_EQ(beeps, 1);

    QWidget other;
    other.show();
    // Activating another window and then the dialog again must give a second beep.
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    EXPECT_EQ(beeps, 2);
}

TEST(FileExistsLook, ButtonsAndChoicesHaveTheirDesignedPlacesAndColours)
{
    TfrmFileExists dialog(OwnerRect{-1, -1, -1, -1}, QStringLiteral("Hello.gif"), false);
    QWidget* client = dialog.clientArea();
    // The buttons' sizes and their places in the client area are fixed by the design, not worked
    // out from their texts.
    EXPECT_EQ(dialog.btnOk->geometry().size(), QSize(75, 25));
    EXPECT_EQ(dialog.btnCancel->geometry().size(), QSize(85, 25));
    EXPECT_EQ(dialog.btnOk->mapTo(client, QPoint(0, 0)), QPoint(185, 114));
    EXPECT_EQ(dialog.btnCancel->mapTo(client, QPoint(0, 0)), QPoint(265, 114));
    EXPECT_EQ(dialog.lblReplace->mapTo(client, QPoint(0, 0)), QPoint(29, 70));
    EXPECT_EQ(dialog.lblSave->mapTo(client, QPoint(0, 0)), QPoint(29, 90));
    EXPECT_EQ(dialog.btnOk->fontColor(), QColor(0, 128, 0));
    EXPECT_EQ(dialog.btnOk->fontColorMove(), QColor(0, 128, 128));
    EXPECT_EQ(dialog.btnCancel->fontColor(), QColor(255, 0, 0));
    EXPECT_EQ(dialog.btnCancel->fontColorMove(), QColor(255, 0, 255));
    EXPECT_EQ(dialog.lblSave->fontColor(), QColor(0, 0, 128));
    EXPECT_EQ(dialog.lblSave->fontColorMove(), QColor(0, 128, 128));
    // Neither button takes focus, so clicks and Esc are the only ways of answering.
    EXPECT_EQ(dialog.btnOk->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog.btnCancel->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog.titleBar()->captionColor(), QColor(0, 255, 255));
}

}  // namespace
