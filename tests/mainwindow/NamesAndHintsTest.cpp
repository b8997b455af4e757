// Every control carries its name and an accessible name; the long part of
// the hovered control's tooltip goes to the preview's status line; controls
// that react to a click show the hand.

#include "MainWindowFixture.h"

#include "kit/KitTitleBar.h"
#include "kit/VornCursor.h"
#include "mainwindow/HintText.h"
#include "picture/ViewStatusLine.h"
#include "viewers/uTexting.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolTip>

namespace {

QStringList colorEditorNames()
{
    QStringList names;
    for (const char* kind : {"FG", "BG", "SW"}) {
        const QString k = QLatin1String(kind);
        names << QStringLiteral("clb%1_Color").arg(k) << QStringLiteral("lbl%1_Decimal").arg(k)
              << QStringLiteral("pnl%1_Scroll").arg(k);
        for (const char* channel : {"Red", "Green", "Blue"}) {
            const QString c = QLatin1String(channel);
            names << QStringLiteral("scb%1_%2").arg(k, c) << QStringLiteral("lbl%1_%2_Hex").arg(k, c)
                  << QStringLiteral("lbl%1_%2_Dec").arg(k, c);
        }
    }
    return names;
}

const QStringList ClickControls{"btnFontName", "cmbFontName", "btnSize", "btnBold", "btnItalic", "btnUnderline",
                                "btnStrikeout", "btnLeft", "btnCenter", "btnRight", "cmbCharset", "clbFG_Color",
                                "clbBG_Color", "clbSW_Color", "cmbShadow_Size", "cmbShadow_Pos", "scbFG_Red",
                                "scbFG_Green", "scbFG_Blue", "scbBG_Red", "scbBG_Green", "scbBG_Blue", "scbSW_Red",
                                "scbSW_Green", "scbSW_Blue", "btnOpen", "btnSave", "btnExit"};
const QStringList PassiveControls{"grbText", "grbFontParam", "grbFontColor", "grbShadow", "grbBackground",
                                  "lblSize", "lblStyle", "lblAlignment", "lblFG_Decimal", "lblBG_Red_Hex"};

TEST_F(MainWindowTest, EveryControlHasItsNameAndAnAccessibleName)
{
    QStringList names = ClickControls + PassiveControls + colorEditorNames();
    names << QStringLiteral("Memo") << QStringLiteral("edSize");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto* control = window->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->accessibleName().trimmed().isEmpty());
    }
    // A caption names its control; without one, the tooltip's short part does.
    EXPECT_EQ(window->btnSave->accessibleName(), QStringLiteral("Save"));
    EXPECT_EQ(window->btnExit->accessibleName(), QStringLiteral("Exit"));
    EXPECT_EQ(font().lblStyle->accessibleName(), QStringLiteral("Style"));
    EXPECT_EQ(window->grbShadow->accessibleName(), QStringLiteral("Shadow parameters"));
    EXPECT_EQ(shadow().cmbShadow_Size->accessibleName(), QStringLiteral("shadow size"));
    EXPECT_EQ(font().btnBold->accessibleName(), QStringLiteral("font style: Bold"));
}

TEST_F(MainWindowTest, ClickableControlsShowTheHandAndTheRestTheArrow)
{
    for (const QString& name : ClickControls) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(window->findChild<QWidget*>(name)->cursor().shape(), Qt::PointingHandCursor);
    }
    for (const QString& name : PassiveControls) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(window->findChild<QWidget*>(name)->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(font().edSize->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(window->Memo->viewport()->cursor().shape(), Qt::IBeamCursor);
}

// With the program's cursors in place, every passive surface shows its 3D
// arrow: the main window with its panels, group boxes and labels, the title
// bars, and the text viewer's page, tool bar and path line; the hand and the
// text cursor stay where they are.
class ProgramCursorTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        InstallCursors();
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        RestoreCursors();
    }
    static bool showsArrow(const QWidget* widget)
    {
        const QCursor cursor = widget->cursor();
        return cursor.shape() == Qt::BitmapCursor
            && cursor.pixmap().toImage() == ProgramCursorFrame(cur3DArrow, 0).pixmap().toImage();
    }
};

TEST_F(ProgramCursorTest, PassiveSurfacesShowTheProgramsArrow)
{
    TfrmText viewer;
    std::vector<std::pair<const char*, const QWidget*>> passive{
        {"main window", window.get()},           {"main client area", window->clientArea()},
        {"main title bar", window->titleBar()},  {"preview title bar", view->titleBar()},
        {"viewer title bar", viewer.titleBar()}, {"viewer page", viewer.Texting->viewport()},
        {"viewer tool bar", viewer.pnlTools},    {"viewer path line", viewer.lblPath}};
    for (const QString& name : PassiveControls)
        passive.emplace_back("control", window->findChild<QWidget*>(name));
    for (const auto& [what, widget] : passive)
        EXPECT_TRUE(showsArrow(widget)) << what << " " << widget->objectName().toStdString();
    EXPECT_EQ(ProgramCursorOf(window->btnOpen), int(cur3DHand));
    EXPECT_EQ(font().edSize->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(window->Memo->viewport()->cursor().shape(), Qt::IBeamCursor);
}

// What a screen reader reads: each read-out by a name of its own with its
// number as value, each colour list by its own name, the spin button as a
// spin button that can be stepped.
TEST_F(MainWindowTest, ReadoutsListsAndTheSpinButtonThroughTheAccessibilityLayer)
{
    QTest::keyClicks(window->Memo, QStringLiteral("a"));
    ColorEditor* fg = editor(ColorEditorKind::Text);
    drag(fg->bars[0], 255);
    drag(fg->bars[2], 10);
    const auto described = [this](const char* name) {
        QWidget* control = window->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    };
    const struct {
        const char* control;
        const char* name;
        const char* value;
        int number;
    } readouts[] = {
        {"lblFG_Red_Hex", "Font color: Red, hexadecimal", "FF", 255},
        {"lblFG_Red_Dec", "Font color: Red, decimal", "255", 255},
        {"lblFG_Blue_Hex", "Font color: Blue, hexadecimal", "0A", 10},
        {"lblFG_Green_Dec", "Font color: Green, decimal", "0", 0},
        {"lblFG_Decimal", "decimal value of text color", "655615", 655615},
        {"lblBG_Blue_Dec", "Background param.: Blue, decimal", "255", 255},
    };
    for (const auto& r : readouts) {
        SCOPED_TRACE(r.control);
        QAccessibleInterface* readout = described(r.control);
        ASSERT_NE(readout, nullptr);
        EXPECT_EQ(readout->role(), QAccessible::StaticText);
        EXPECT_EQ(readout->text(QAccessible::Name), QString::fromUtf8(r.name));
        EXPECT_EQ(readout->text(QAccessible::Value), QString::fromUtf8(r.value));
        ASSERT_NE(readout->valueInterface(), nullptr);
        EXPECT_EQ(readout->valueInterface()->currentValue().toInt(), r.number);
    }

    QStringList listNames;
    for (const char* list : {"clbFG_Color", "clbSW_Color", "clbBG_Color"}) {
        QAccessibleInterface* described_ = described(list);
        ASSERT_NE(described_, nullptr);
        EXPECT_EQ(described_->role(), QAccessible::ComboBox);
        listNames << described_->text(QAccessible::Name);
    }
    EXPECT_EQ(listNames, (QStringList{"Font color: color list", "Shadow parameters: color list",
                                      "Background param.: color list"}));
    EXPECT_NE(described("pnlFG_Scroll")->text(QAccessible::Name), listNames[0]);

    QAccessibleInterface* spin = described("btnSize");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->role(), QAccessible::SpinBox);
    EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("font size (maximum: 255)"));
    ASSERT_NE(spin->actionInterface(), nullptr);
    EXPECT_EQ(spin->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()}));
    ASSERT_NE(spin->valueInterface(), nullptr);
    EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 22);
    EXPECT_EQ(spin->valueInterface()->maximumValue().toInt(), 255);
    spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(font().edSize->text(), QStringLiteral("24"));
    EXPECT_EQ(window->params().FontSize, 24);
    EXPECT_EQ(spin->text(QAccessible::Value), QStringLiteral("24"));
    spin->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(window->params().FontSize, 23);

    // The names follow the interface language.
    setCurrentLanguage(Russian);
    window->ApplyMainWindowLanguage();
    EXPECT_EQ(described("lblFG_Red_Hex")->text(QAccessible::Name), QStringLiteral("Цвет шрифта: Красный, шестнадцатеричное"));
    EXPECT_EQ(described("clbBG_Color")->text(QAccessible::Name), QStringLiteral("Параметры фона: список цветов"));
}

class HintTest : public MainWindowTest {
protected:
    void hover(QWidget* widget)
    {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
    }
    void leave(QWidget* widget)
    {
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(widget, &leaving);
    }
    ViewStatusLine& status() const { return *view->stbViewing; }
};

TEST_F(HintTest, LongPartOfTheHoveredControlsTooltipGoesToTheStatusLine)
{
    setCurrentLanguage(Russian);
    window->ApplyMainWindowLanguage();
    // In Russian the shadow position's tooltip has no bar: all of it is the long part.
    hover(shadow().cmbShadow_Pos);
    EXPECT_TRUE(status().hintPageShown());
    // Over a control whose tooltip ends in a bar, the status line shows the picture size again.
    hover(window->btnOpen);
    EXPECT_FALSE(status().hintPageShown());
    hover(shadow().cmbShadow_Pos);
    ASSERT_TRUE(status().hintPageShown());
    leave(window.get());
    EXPECT_FALSE(status().hintPageShown());
}

TEST_F(HintTest, InsideAListTheListsHintCounts)
{
    setCurrentLanguage(Russian);
    window->ApplyMainWindowLanguage();
    // A part of a control without a hint of its own (here the memo's scroll bar, then the list) takes the nearest.
    hover(window->Memo->verticalScrollBar());
    EXPECT_FALSE(status().hintPageShown());
    auto* inner = new QWidget(shadow().cmbShadow_Pos);
    hover(inner);
    EXPECT_TRUE(status().hintPageShown());
}

TEST_F(HintTest, EnglishTooltipsOfControlsShowOnlyAsTooltips)
{
    hover(shadow().cmbShadow_Pos);
    EXPECT_FALSE(status().hintPageShown());
    EXPECT_EQ(shadow().cmbShadow_Pos->toolTip(), QStringLiteral(" shadow location "));
    EXPECT_EQ(font().btnFontName->toolTip(), QStringLiteral(" click here to view the \n list of “Windows” fonts "));
}

TEST_F(HintTest, TooltipsShowOverTheWindowThatDoesNotHaveTheKeyboard)
{
    QTest::keyClicks(window->Memo, QStringLiteral("Tip"));
    ASSERT_TRUE(window->isActiveWindow());
    ASSERT_FALSE(view->isActiveWindow());
    QWidget* indicator = view->stbViewing->findChild<QWidget*>(QStringLiteral("imgWhole"));
    ASSERT_NE(indicator, nullptr);
    ASSERT_FALSE(indicator->toolTip().isEmpty());

    // The mouse comes to rest on the indicator of the inactive preview.
    QTest::mouseMove(indicator, QPoint(3, 3));
    QTest::mouseMove(indicator, QPoint(4, 4));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), indicator->toolTip());
    QToolTip::hideText();

    // And the status-line hint of a main-window control while the preview is active.
    setCurrentLanguage(Russian);
    window->ApplyMainWindowLanguage();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->isActiveWindow(); }, 3000));
    hover(shadow().cmbShadow_Pos);
    EXPECT_TRUE(status().hintPageShown());
}

}  // namespace
