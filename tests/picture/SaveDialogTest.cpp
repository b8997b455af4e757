// The save dialog: the padded type list, its texts in the dialog language, the
// Help button, and what it hands back after a confirm or a cancel.

#include "localisation/LanguageState.h"
#include "localisation/VornUnitEx.h"
#include "picture/SavePictureDialog.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `action` on the file dialog as soon as it is shown.
void whenDialogShows(std::function<void(QFileDialog&)> action)
{
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                action(*dialog);
                return;
            }
        ADD_FAILURE() << "no file dialog shown";
    });
}

class SaveDialog : public ::testing::Test {
protected:
    void TearDown() override { setDialogLanguage(English); }
};

}  // namespace

TEST_F(SaveDialog, TypeNamesArePaddedSoThePatternsLineUp)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QStringList types = savePictureTypeList(font);
    ASSERT_EQ(types.size(), 4);
    EXPECT_TRUE(types[0].startsWith(QStringLiteral(" Bitmap Picture ")));
    EXPECT_TRUE(types[0].endsWith(QStringLiteral(" (*.bmp)")));
    EXPECT_TRUE(types[1].startsWith(QStringLiteral(" Graphics Interchange Format ")));
    EXPECT_TRUE(types[1].endsWith(QStringLiteral(" (*.gif)")));
    EXPECT_TRUE(types[2].endsWith(QStringLiteral("(*.jpg)")));
    EXPECT_TRUE(types[3].endsWith(QStringLiteral("(*.png)")));
    // Each name gets (widest name + 8 pixels - its width) / blank width blanks;
    // the widest one has one blank more before its pattern.
    const int space = TextWidthIn(QStringLiteral(" "), font);
    const int target = TextWidthIn(QStringLiteral("Graphics Interchange Format"), font) + 8;
    const char* names[4] = {"Bitmap Picture", "Graphics Interchange Format", "Joint Photographic Group",
                            "Portable Network Graphics"};
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        const int blanks = int(types[i].indexOf(QLatin1Char('(')) - 1 - name.size());
        const int expected = std::max(0, target - TextWidthIn(name, font)) / space + (i == 1 ? 1 : 0);
        EXPECT_EQ(blanks, expected) << names[i];
        EXPECT_EQ(types[i].mid(1, name.size()), name);
    }
    EXPECT_GE(std::max(0, target - TextWidthIn(QString::fromLatin1(names[0]), font)) / space, 5);
}

TEST_F(SaveDialog, TextsFollowTheDialogLanguage)
{
    setDialogLanguage(Russian);
    QFileDialog dialog;
    prepareSavePictureDialog(dialog, ImageFormat::Gif, {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Пожалуйста, назначьте файл для сохранения изображения и настроек"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Сохранить"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Отменить"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileType), QStringLiteral("Тип графики:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QStringLiteral("Имя файла:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Сохранить в:"));
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->button(QDialogButtonBox::Help), nullptr);
    EXPECT_EQ(box->button(QDialogButtonBox::Help)->text(), QStringLiteral("Помощь"));
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(selectedPictureType(dialog), ImageFormat::Gif);

    setDialogLanguage(English);
    QFileDialog english;
    prepareSavePictureDialog(english, ImageFormat::Png, {});
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Please assign a file to save the image and settings"));
    EXPECT_EQ(english.labelText(QFileDialog::FileType), QStringLiteral("Graphics of type:"));
    EXPECT_EQ(selectedPictureType(english), ImageFormat::Png);
}

TEST_F(SaveDialog, HelpButtonCallsTheHelpWhileTheDialogStaysOpen)
{
    int helpCalls = 0;
    QFileDialog dialog;
    prepareSavePictureDialog(dialog, ImageFormat::Gif, [&] { ++helpCalls; });
    dialog.show();
    QPushButton* help = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(helpCalls, 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SaveDialog, CancelKeepsTheTypeShownLast)
{
    ImageFormat format = ImageFormat::Gif;
    whenDialogShows([](QFileDialog& dialog) {
        dialog.selectNameFilter(dialog.nameFilters().at(3));
        dialog.reject();
    });
    EXPECT_TRUE(ExecuteSavePictureDialog(nullptr, format, {}).isEmpty());
    EXPECT_EQ(format, ImageFormat::Png);
}

TEST_F(SaveDialog, NameTypedWithoutExtensionComesBackAsTyped)
{
    QTemporaryDir dir;
    ImageFormat format = ImageFormat::Gif;
    whenDialogShows([&dir](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Hello"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(ExecuteSavePictureDialog(nullptr, format, {}), dir.filePath(QStringLiteral("Hello")));
    EXPECT_EQ(format, ImageFormat::Gif);
}
