// The control tree at the design size: the client area is 466 x 451, every
// control lies inside its parent (inside the frame of a group) and no two
// controls of one parent overlap, in both languages.

#include "MainWindowFixture.h"

#include "app/uData.h"

#include <QAbstractButton>
#include <QTest>

namespace {

// Controls placed by the window itself, not the inner parts of compound toolkit widgets.
bool placedByTheWindow(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
           && !w->isWindow() && !w->isHidden();
}

// A caption or label text is shown whole.
void expectWholeText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
        // Room for the text beside a 16-pixel picture.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 16);
    } else if (auto* group = qobject_cast<GroupPanel*>(w)) {
        EXPECT_LT(group->captionRight(), group->width() - EdgeWidth);
    }
}

void expectTidyChildren(QWidget* parent)
{
    QList<QWidget*> children;
    for (QObject* object : parent->children())
        if (object->isWidgetType() && placedByTheWindow(static_cast<QWidget*>(object)))
            children << static_cast<QWidget*>(object);
    QRect room = parent->rect();
    if (qobject_cast<GroupPanel*>(parent))
        room.adjust(EdgeWidth, 0, -EdgeWidth, -EdgeWidth);
    for (int i = 0; i < children.size(); ++i) {
        QWidget* child = children[i];
        SCOPED_TRACE(child->objectName().toStdString());
        EXPECT_TRUE(room.contains(child->geometry())) << "outside " << parent->objectName().toStdString();
        expectWholeText(child);
        for (int j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(child->geometry().intersects(children[j]->geometry()))
                << "overlaps " << children[j]->objectName().toStdString();
        expectTidyChildren(child);
    }
}

class LayoutTest : public MainWindowTest, public ::testing::WithParamInterface<LanguageIndex> {};

TEST_P(LayoutTest, NothingClippedOrOverlappingAtTheDesignSize)
{
    setCurrentLanguage(GetParam());
    window->ApplyMainWindowLanguage();
    // The shadow controls shown as well.
    choose(shadow().cmbShadow_Size, 3);
    EXPECT_EQ(window->clientArea()->size(), TfrmGlm::DesignClientSize);
    EXPECT_EQ(window->pnlMain->geometry(), QRect(QPoint(0, 0), TfrmGlm::DesignClientSize));
    expectTidyChildren(window->pnlMain);
    // A colour value stays clear of its group's caption, also at its widest.
    for (ColorEditorKind kind : {ColorEditorKind::Text, ColorEditorKind::Background, ColorEditorKind::Shadow}) {
        QLabel* value = editor(kind)->valueLabel;
        value->setText(QStringLiteral("16777215"));
        const int textLeft = value->geometry().right() + 1 - value->fontMetrics().horizontalAdvance(value->text());
        EXPECT_LT(static_cast<GroupPanel*>(value->parentWidget())->captionRight(), textLeft) << value->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LayoutTest, ::testing::Values(English, Russian),
                         [](const ::testing::TestParamInfo<LanguageIndex>& info) {
                             return std::string(info.param == Russian ? "Russian" : "English");
                         });

TEST_F(MainWindowTest, FirstShowWidensTheListsAndPlacesThePositionListAtTheRowEnd)
{
    EXPECT_EQ(font().cmbCharset->width(), 201);
    for (ColorEditorKind kind : {ColorEditorKind::Text, ColorEditorKind::Background, ColorEditorKind::Shadow}) {
        ColorBox* list = editor(kind)->list;
        EXPECT_EQ(list->width(), list->parentWidget()->width() - 10);
    }
    QComboBox* pos = shadow().cmbShadow_Pos;
    EXPECT_EQ(pos->geometry().right(), pos->parentWidget()->width() - 5 - 1);
    EXPECT_EQ(pos->width(), 131);
    // The value labels sit on their group's caption line, 9 pixels plus the edge inside the right border.
    QLabel* value = editor(ColorEditorKind::Background)->valueLabel;
    EXPECT_EQ(value->y(), 8);
    EXPECT_EQ(value->geometry().right() + 1, window->grbBackground->width() - 9 - EdgeWidth);
}

}  // namespace
