// The real message box: its buttons and captions per kind and language, the
// outcome of each button and key, its size, where it opens, and the exit
// question.

#include "support/MessageBoxDriver.h"

#include "kit/KitTitleBar.h"
#include "kit/ShowAboutHook.h"
#include "kit/VornBitBtn.h"
#include "kit/VornMessageText.h"
#include "kit/VornMessages.h"
#include "localisation/LanguageState.h"
#include "localisation/MessageBoxTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The visible buttons of a box, left to right.
QList<TVornBitBtn*> visibleButtons(TfrmVornMsg& box)
{
    // The three buttons are checked in the order Ok, No, Close, which is their left-to-right order
    // in every case below, so captions and positions line up with the tables.
    QList<TVornBitBtn*> shown;
    for (TVornBitBtn* button : {box.btnOk, box.btnNo, box.btnClose})
        if (button->isVisible())
            shown << button;
    return shown;
}

class MessageBoxTest : public ::testing::Test {
protected:
    // English is set so the first captions match the English column. The sound slot is replaced by
    // one that records each sound, so tests can check sounds without playing them.
    void SetUp() override
    {
        previousLanguage = CurrentLanguage();
        setCurrentLanguage(English);
        previousSound = MessageSoundSlot();
        MessageSoundSlot() = [this](MessageSound sound) { sounds << sound; };
    }
    // Restores the sound slot and the language, clears the About hook, and requires that every box
    // has been closed.
    void TearDown() override
    {
        MessageSoundSlot() = previousSound;
        setCurrentLanguage(previousLanguage);
        ShowAboutHookSlot() = nullptr;
        ASSERT_EQ(shownMessageBox(), nullptr);
    }

    // The work area is read once when the fixture is made and is used for the centring checks.
    QRect workArea = WorkArea();
    QList<MessageSound> sounds;
    LanguageIndex previousLanguage = English;
    std::function<void(MessageSound)> previousSound;
};

TEST_F(MessageBoxTest, EveryKindShowsItsButtonsInTheInterfaceLanguage)
{
    struct Case {
        int kind;
        QStringList english;
        QStringList russian;
        QList<int> lefts;
    };
    const QString yes[] = {QStringLiteral("Yes"), QStringLiteral("Да")};
    const QString no[] = {QStringLiteral("No"), QStringLiteral("Нет")};
    const QString cancel[] = {QStringLiteral("Cancel"), QStringLiteral("Отменить")};
    const QString close[] = {QStringLiteral("Close"), QStringLiteral("Закрыть")};
    // Each row gives the kind, its captions in English and Russian from left to right, and each
    // visible button's x. The rightmost button is at 160 in every row, and the buttons before it
    // are 80 apart, so kind 9 starts at 0.
    const Case cases[] = {
        {0, {close[0]}, {close[1]}, {160}},
        {1, {close[0]}, {close[1]}, {160}},
        {2, {yes[0], cancel[0]}, {yes[1], cancel[1]}, {80, 160}},
        {3, {yes[0], no[0]}, {yes[1], no[1]}, {80, 160}},
        {4, {yes[0], cancel[0]}, {yes[1], cancel[1]}, {80, 160}},
        {5, {cancel[0]}, {cancel[1]}, {160}},
        {6, {close[0]}, {close[1]}, {160}},
        {7, {yes[0], no[0]}, {yes[1], no[1]}, {80, 160}},
        {8, {cancel[0]}, {cancel[1]}, {160}},
        {9, {yes[0], no[0], cancel[0]}, {yes[1], no[1], cancel[1]}, {0, 80, 160}},
    };
    // The Close button's tooltip has a blank at each end. Kind 9 has no tooltip, and the array is
    // indexed by language, English first.
    const QString tooltips[] = {QStringLiteral(" click here to close "), QStringLiteral(" нажмите здесь, чтобы закрыть ")};

    for (LanguageIndex language : {English, Russian}) {
        // Switching the language between two boxes changes the next box.
        setCurrentLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " language " << int(language));
            QStringList captions;
            QList<int> lefts;
            QString tooltip;
            // Runs while the box is open: it records the visible buttons, then clicks btnClose so
            // that ShowMessageBox returns.
            onNextMessageBox([&](TfrmVornMsg& box) {
                // For example, a caption 40 pixels wide gives a button 72 wide, and every button
                // is 25 high.
                for (TVornBitBtn* button : visibleButtons(box)) {
                    captions << button->text();
                    lefts << button->x();
                    // Buttons are as wide as their caption plus 32.
                    EXPECT_EQ(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 32);
                    EXPECT_EQ(button->height(), 25);
                }
                tooltip = box.btnClose->toolTip();
                // btnClose is the rightmost button whatever its caption, whether Close or Cancel,
                // so clicking it ends a box of every kind.
                clickBoxButton(box, "btnClose");
            });
            ShowMessageBox(QStringLiteral("Short"), MessageKind(c.kind), false);
            EXPECT_EQ(captions, language == English ? c.english : c.russian);
            EXPECT_EQ(lefts, c.lefts);
            EXPECT_EQ(tooltip, c.kind == 9 ? QString() : tooltips[language]);
        }
    }
}

TEST_F(MessageBoxTest, KindSetsSoundIconAndMessageFont)
{
    struct Case {
        int kind;
        MessageSound sound;
        QStyle::StandardPixmap icon;
        QColor color;
        int pointSize;  // 0: the design font, 16 pixels
        bool bold;
    };
    const QColor blue(0, 0, 255), red(255, 0, 0), fuchsia(255, 0, 255);
    // Kinds 0 to 3 and 9 use plain blue 16-pixel text; kinds 4 to 8 use bold text in a larger
    // point size, in red or fuchsia. Kind 4 alone plays Incorrect, and kinds 0 and 1 play
    // Exclamation.
    const Case cases[] = {
        {0, MessageSound::Exclamation, QStyle::SP_MessageBoxInformation, blue, 0, false},
        {1, MessageSound::Exclamation, QStyle::SP_MessageBoxCritical, blue, 0, false},
        {2, MessageSound::Asterisk, QStyle::SP_MessageBoxWarning, blue, 0, false},
        {3, MessageSound::Asterisk, QStyle::SP_MessageBoxQuestion, blue, 0, false},
        {4, MessageSound::Incorrect, QStyle::SP_MessageBoxQuestion, red, 14, true},
        {5, MessageSound::Asterisk, QStyle::SP_MessageBoxWarning, red, 24, true},
        {6, MessageSound::Asterisk, QStyle::SP_MessageBoxWarning, red, 24, true},
        {7, MessageSound::Asterisk, QStyle::SP_MessageBoxQuestion, fuchsia, 14, true},
        {8, MessageSound::Asterisk, QStyle::SP_MessageBoxWarning, fuchsia, 14, true},
        {9, MessageSound::Asterisk, QStyle::SP_MessageBoxWarning, blue, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        sounds.clear();
        QImage icon, expectedIcon;
        QFont font;
        QColor color;
        onNextMessageBox([&](TfrmVornMsg& box) {
            icon = box.imgIcon->pixmap().toImage();
            // The expected icon comes from the box's own style at 32 pixels, the size of the box's
            // pixmap, so the two images can be compared pixel for pixel.
            expectedIcon = box.style()->standardIcon(c.icon, nullptr, &box).pixmap(32).toImage();
            font = box.lblTitle->font();
            color = box.lblTitle->textColor();
            clickBoxButton(box, "btnClose");
        });
        ShowMessageBox(QStringLiteral("Message"), MessageKind(c.kind), false);
        // Exactly one sound is played for each box.
        EXPECT_EQ(sounds, QList<MessageSound>{c.sound});
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon, expectedIcon);
        EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(font.bold(), c.bold);
        // The design font is set in pixels, so its point size would read as -1; for that case the
        // pixel size is checked instead.
        if (c.pointSize == 0)
            EXPECT_EQ(font.pixelSize(), 16);
        else
            EXPECT_EQ(font.pointSize(), c.pointSize);
    }
    // The four icons are four different pictures.
    const QStyle* style = QApplication::style();
    // Had the style drawn the same picture for each, the icon comparisons above would not prove
    // that each kind chose its own icon.
    const QImage info = style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32).toImage();
    const QImage error = style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32).toImage();
    const QImage warning = style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage();
    const QImage question = style->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32).toImage();
    EXPECT_NE(info, error);
    EXPECT_NE(warning, question);
    EXPECT_NE(info, warning);
}

TEST_F(MessageBoxTest, OutcomeOfEveryButtonAndKey)
{
    // Left, Middle and Right are the Ok, No and Close buttons; TitleClose is the close button in
    // the box's own title bar.
    enum class Press { Left, Middle, Right, Escape, TitleClose };
    struct Case {
        int kind;
        Press press;
        bool confirmed;
        bool noChosen;
    };
    // Only kind 9's middle button sets NoChosen. Left confirms in each kind that has it, while
    // Right, Escape and the title-bar close never confirm.
    const Case cases[] = {
        {0, Press::Right, false, false},  {1, Press::Escape, false, false},
        {2, Press::Left, true, false},    {2, Press::Right, false, false},
        {3, Press::Left, true, false},    {3, Press::Right, false, false},  // "No" of kind 3 is no answer at all
        {4, Press::Left, true, false},    {7, Press::Right, false, false},
        {9, Press::Left, true, false},    {9, Press::Middle, true, true},
        {9, Press::Right, false, false},  {9, Press::Escape, false, false},
        {9, Press::TitleClose, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " press " << int(c.press));
        // A kind-9 "No" first, so the case must clear both outcomes to pass.
        onNextMessageBox([](TfrmVornMsg& box) { clickBoxButton(box, "btnNo"); });
        // A No in this box still returns true, as the table's kind-9 Middle row expects.
        ASSERT_TRUE(ShowMessageBox(QStringLiteral("Save?"), MessageSaveChanges, false));
        ASSERT_TRUE(NoChosen());

        bool clearedWhileOpen = false;
        onNextMessageBox([&](TfrmVornMsg& box) {
            // Both outcomes must already be cleared, and the current kind set, by the time the
            // open box's handler runs.
            clearedWhileOpen = !Confirmed() && !NoChosen() && CurrentMessageKind() == c.kind;
            switch (c.press) {
            case Press::Left: clickBoxButton(box, "btnOk"); break;
            case Press::Middle: clickBoxButton(box, "btnNo"); break;
            case Press::Right: clickBoxButton(box, "btnClose"); break;
            case Press::Escape: QTest::keyClick(&box, Qt::Key_Escape); break;
            case Press::TitleClose:
                QTest::mouseClick(box.titleBar()->findChild<QAbstractButton*>(QStringLiteral("btnClose")),
                                  Qt::LeftButton);
                break;
            }
        });
        const bool result = ShowMessageBox(QStringLiteral("Question"), MessageKind(c.kind), false);
        EXPECT_TRUE(clearedWhileOpen);
        // The returned value and Confirmed() must agree after every press.
        EXPECT_EQ(result, c.confirmed);
        EXPECT_EQ(Confirmed(), c.confirmed);
        EXPECT_EQ(NoChosen(), c.noChosen);
        // Made for one message: nothing of it is left once the call returns.
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<TfrmVornMsg*>(widget), nullptr);
    }
}

TEST_F(MessageBoxTest, SizesItselfToTheText)
{
    struct Seen {
        QSize size;
        QSize text;
        int bar = 0;
        QPoint stripCorner;
        QRect closeButton;
        QString caption;
    };
    // Shows a box of the given kind, records its size and the parts' positions in box coordinates,
    // then closes it.
    auto show = [](const QString& text, int kind) {
        Seen seen;
        onNextMessageBox([&](TfrmVornMsg& box) {
            seen.size = box.size();
            seen.text = box.lblTitle->size();
            seen.bar = box.titleBar()->height();
            // The strip's bottom-right corner in box coordinates; when it equals the box size, the
            // strip reaches the box's bottom-right edge.
            seen.stripCorner = box.pnlButton->mapTo(&box, QPoint(box.pnlButton->width(), box.pnlButton->height()));
            seen.closeButton = QRect(box.btnClose->mapTo(&box, QPoint(0, 0)), box.btnClose->size());
            seen.caption = box.windowTitle();
            clickBoxButton(box, "btnClose");
        });
        ShowMessageBox(text, MessageKind(kind), false);
        return seen;
    };

    // A short line: exactly the minimum, the Close button inside at the bottom right.
    const Seen small = show(QStringLiteral("Done"), 0);
    // 218 by 114 is the least size; a short text never makes the box smaller.
    EXPECT_EQ(small.size, QSize(218, 114));
    EXPECT_EQ(small.stripCorner, QPoint(218, 114));
    EXPECT_GE(small.closeButton.left(), 0);
    // QRect::right() is left plus width minus one, so 217 is the last column inside a box 218
    // wide.
    EXPECT_LE(small.closeButton.right(), 217);
    EXPECT_EQ(small.caption, QStringLiteral("Glimmerset"));

    // Kind 9 is at least 300 wide.
    const Seen question = show(QStringLiteral("Save?"), 9);
    // With three buttons, kind 9 is at least 300 wide and keeps the same least height.
    EXPECT_EQ(question.size, QSize(300, 114));
    EXPECT_EQ(question.stripCorner, QPoint(300, 114));

    // A long line widens the box, more lines heighten it, with the text's own
    // size plus the frame and margins around it.
    const Seen wide = show(QString(60, QLatin1Char('W')), 0);
    EXPECT_GT(wide.size.width(), 218);
    // For example, a text 400 pixels wide gives a box 4 + 400 + 48 + 8 = 460 wide.
    EXPECT_EQ(wide.size.width(), 4 + wide.text.width() + 48 + 8);
    // CR, CRLF and LF each end a line, with CRLF counting once, so this text has six lines.
    const Seen tall = show(QStringLiteral("one\rtwo\r\nthree\nfour\rfive\rsix"), 0);
    // All lines have the same height, so the label is exactly six line heights tall.
    const int lineHeight = tall.text.height() / 6;
    EXPECT_EQ(tall.text.height(), 6 * lineHeight);
    EXPECT_GT(tall.size.height(), 114);
    // For example, a 30-pixel title bar and a 96-pixel text give 30 + 10 + 96 + 4 + 40 = 180.
    EXPECT_EQ(tall.size.height(), tall.bar + 10 + tall.text.height() + 4 + 40);
    EXPECT_EQ(tall.stripCorner, QPoint(tall.size.width(), tall.size.height()));
}

TEST_F(MessageBoxTest, OpensOverItsOwnerOrOnTheWorkArea)
{
    QWidget owner;
    owner.setGeometry(60, 40, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // frameGeometry includes the window frame, so the box is centred against the owner's outer
    // rectangle.
    const QRect outer = owner.frameGeometry();

    auto placeOf = [](const std::function<void()>& show) {
        QRect seen;
        onNextMessageBox([&](TfrmVornMsg& box) {
            seen = box.frameGeometry();
            clickBoxButton(box, "btnClose");
        });
        show();
        return seen;
    };
    // The top-left point that centres a box of that size, taken from the work area's width and
    // height.
    auto centredOnWorkArea = [this](const QRect& box) {
        return QPoint((workArea.width() - box.width()) / 2, (workArea.height() - box.height()) / 2);
    };

    const QRect over = placeOf([&] { ShowMessageBoxOver(&owner, QStringLiteral("Over"), MessageInformation, false); });
    // For example, an owner 600 wide and a box 218 wide put the box's left edge 191 past the
    // owner's.
    EXPECT_EQ(over.topLeft(), QPoint(outer.left() + (outer.width() - over.width()) / 2,
                                     outer.top() + (outer.height() - over.height()) / 2));

    const QRect plain = placeOf([] { ShowMessageBox(QStringLiteral("Alone"), MessageInformation, false); });
    EXPECT_EQ(plain.topLeft(), centredOnWorkArea(plain));

    // An owner lower than the box: the box goes to the work area's centre.
    owner.resize(600, 60);
    // Lets the resize take effect before the box reads the owner's geometry.
    QApplication::processEvents();
    const QRect low = placeOf([&] { ShowMessageBoxOver(&owner, QStringLiteral("Low"), MessageInformation, false); });
    EXPECT_EQ(low.topLeft(), centredOnWorkArea(low));

    // The expected place uses 400 for the width and 300 for the height, so the third field is the
    // height and the fourth is the width; a box 218 wide starts at x 20 + 91.
    const OwnerRect rect{20, 30, 300, 400};
    const QRect at = placeOf([&] { ShowMessageBoxAt(rect, QStringLiteral("At"), MessageInformation, false); });
    EXPECT_EQ(at.topLeft(), QPoint(20 + (400 - at.width()) / 2, 30 + (300 - at.height()) / 2));

    // Lines longer than the screen, one a file name without blanks, one a
    // sentence: the box stays within the work area with its Close button on it.
    const QString longName = QStringLiteral("/home/user/") + QString(workArea.width() / 4, QLatin1Char('W')) + QStringLiteral("-PNG.glm");
    // The name's wide letters make it far longer than the screen and give it no blank to wrap at,
    // while the sentence has a blank after every word.
    const QString sentence = QStringLiteral("word ").repeated(workArea.width() / 10);
    // Both texts end with the long name, so the last shown line is the name in each case.
    for (const QString& text : {longName, sentence + QStringLiteral("\r\n") + longName}) {
        QRect box, close;
        QStringList lines;
        onNextMessageBox([&](TfrmVornMsg& shown) {
            box = shown.frameGeometry();
            close = QRect(shown.btnClose->mapToGlobal(QPoint(0, 0)), shown.btnClose->size());
            lines = shown.lblTitle->lines();
            clickBoxButton(shown, "btnClose");
        });
        ShowMessageBox(text, MessageInformation, false);
        EXPECT_LE(box.width(), workArea.width());
        EXPECT_TRUE(workArea.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        EXPECT_TRUE(box.contains(close));
        ASSERT_FALSE(lines.isEmpty());
        // The name's last line keeps its start and end and has an ellipsis in the middle, so the
        // box fits within the work area.
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("/home/user/W")));
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("W-PNG.glm")));
        EXPECT_TRUE(lines.last().contains(QChar(0x2026)));
    }
}

TEST_F(MessageBoxTest, LaterActivationsLeaveTheBoxWhereItIs)
{
    QPoint before, after;
    QSize sizeBefore, sizeAfter;
    onNextMessageBox([&](TfrmVornMsg& box) {
        // The box is moved while it is open; a later activation must neither re-centre it nor
        // resize it.
        box.move(7, 9);
        before = box.pos();
        sizeBefore = box.size();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&box, &activate);
        box.activateWindow();
        QApplication::processEvents();
        after = box.pos();
        sizeAfter = box.size();
        clickBoxButton(box, "btnClose");
    });
    ShowMessageBox(QStringLiteral("Stay"), MessageInformation, false);
    EXPECT_EQ(before, QPoint(7, 9));
    EXPECT_EQ(after, before);
    EXPECT_EQ(sizeAfter, sizeBefore);
}

TEST_F(MessageBoxTest, StaysOnTopOnlyWhenAsked)
{
    for (bool onTop : {true, false}) {
        // Starts opposite the expected value, so a handler that never ran fails the check.
        bool flagged = !onTop;
        onNextMessageBox([&](TfrmVornMsg& box) {
            flagged = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            clickBoxButton(box, "btnClose");
        });
        ShowMessageBox(QStringLiteral("Top"), MessageInformation, onTop);
        EXPECT_EQ(flagged, onTop);
    }
}

TEST_F(MessageBoxTest, F1OpensAboutAndTheBoxStaysOpen)
{
    int aboutCalls = 0;
    // Replaces the About action with a counter, so F1 can be checked without opening anything.
    ShowAboutHookSlot() = [&] { ++aboutCalls; };
    bool openAfterF1 = false;
    onNextMessageBox([&](TfrmVornMsg& box) {
        QTest::keyClick(&box, Qt::Key_F1);
        QApplication::processEvents();
        openAfterF1 = box.isVisible();
        // Ok closes the box and confirms, so ShowMessageBox returns true.
        clickBoxButton(box, "btnOk");
    });
    EXPECT_TRUE(ShowMessageBox(QStringLiteral("Really?"), MessageQuestion, false));
    EXPECT_EQ(aboutCalls, 1);
    EXPECT_TRUE(openAfterF1);
}

TEST_F(MessageBoxTest, ButtonCaptionChangesColourWhileHovered)
{
    QColor away, over, back;
    onNextMessageBox([&](TfrmVornMsg& box) {
        away = box.btnClose->fontColor();
        // Local, scene and global positions are all 5,5, a point inside the button.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(box.btnClose, &enter);
        over = box.btnClose->fontColor();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box.btnClose, &leave);
        back = box.btnClose->fontColor();
        clickBoxButton(box, "btnClose");
    });
    ShowMessageBox(QStringLiteral("Hover"), MessageInformation, false);
    // The caption is red at rest, turns fuchsia while hovered, and goes back to red on leave.
    EXPECT_EQ(away, QColor(255, 0, 0));
    EXPECT_EQ(over, QColor(255, 0, 255));
    EXPECT_EQ(back, away);
}

TEST_F(MessageBoxTest, ConfirmExitAsksOverTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setGeometry(50, 50, 700, 500);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    const QRect outer = mainWindow.frameGeometry();

    struct Case {
        LanguageIndex language;
        const char* button;
        bool exits;
    };
    // Ok confirms the exit and Close refuses it; the Russian row checks that captions and text
    // follow the language.
    const Case cases[] = {{English, "btnOk", true}, {English, "btnClose", false}, {Russian, "btnOk", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        setCurrentLanguage(c.language);
        sounds.clear();
        QString text;
        QStringList captions;
        QRect place;
        bool onTop = true;
        int kind = -1;
        onNextMessageBox([&](TfrmVornMsg& box) {
            text = box.lblTitle->text();
            for (TVornBitBtn* button : visibleButtons(box))
                captions << button->text();
            place = box.frameGeometry();
            onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            kind = box.kind();
            clickBoxButton(box, c.button);
        });
        // ConfirmExit shows a kind-4 box centred on the window, not kept on top, and plays
        // Incorrect.
        EXPECT_EQ(ConfirmExit(&mainWindow), c.exits);
        EXPECT_EQ(Confirmed(), c.exits);
        EXPECT_EQ(kind, 4);
        EXPECT_EQ(text, lt::ExitQuestion.in(c.language));
        // ExitText returns the same question that the box showed.
        EXPECT_EQ(ExitText(), text);
        EXPECT_EQ(captions, (QStringList{lt::YesCaption.in(c.language), lt::CancelCaption.in(c.language)}));
        EXPECT_EQ(sounds, QList<MessageSound>{MessageSound::Incorrect});
        EXPECT_FALSE(onTop);
        EXPECT_EQ(place.topLeft(), QPoint(outer.left() + (outer.width() - place.width()) / 2,
                                          outer.top() + (outer.height() - place.height()) / 2));
    }
}

}  // namespace
