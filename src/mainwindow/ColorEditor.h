#pragma once
// One colour editor: the colour list, three scroll bars for red, green and
// blue with a hexadecimal and a decimal read-out each, and the value label on
// the group's caption line. The three editors of the main window (text,
// background, shadow) are alike; they differ in their names and their group.

#include "picture/TextImageParams.h"

#include <QObject>
#include <array>

class ColorBox;
class GroupPanel;
class QFrame;
class QLabel;
class QScrollBar;
class QWidget;

enum class ColorEditorKind : int { Text = 0, Background = 1, Shadow = 2 };

class ColorEditor : public QObject {
    Q_OBJECT
public:
    static constexpr int ListHeight = 22;
    static constexpr int ListDesignWidth = 145;
    static constexpr int RowHeight = 26;
    static constexpr int ScrollBlockHeight = 74;

    // Builds the editor in a panel of the group: the list at the top of the
    // given row, the scroll-bar block in the row below it.
    ColorEditor(ColorEditorKind kind, GroupPanel* group, QWidget* panel, int top);

    ColorEditorKind kind() const { return m_kind; }

    ColorBox* list = nullptr;
    QFrame* scrollBlock = nullptr;
    std::array<QScrollBar*, 3> bars{};
    std::array<QLabel*, 3> hexLabels{};
    std::array<QLabel*, 3> decLabels{};
    QLabel* valueLabel = nullptr;

    // SetColorEditor: list entry, value label, scroll bars and their read-outs from one colour.
    void setColor(Color color);
    // The colour the three scroll bars stand for.
    Color colorFromScrollBars() const;
    // The hexadecimal and decimal read-outs of each row from its scroll bar.
    void showChannelReadouts();
    void showValue(Color color);
    // Fills the list in the interface language, keeping its selected entry; a
    // list with no selection gets the given entry.
    void refillList(int indexWhenNone = -1);
    // Accessible names from the group's caption: the block takes it, the list
    // the caption and "color list", each scroll bar the caption and its
    // channel, each read-out that and its base.
    void nameControls(const QString& groupCaption);
    // Shows or hides the list, the scroll-bar block and the value label.
    void setEditorVisible(bool visible);

    // At first show: the list takes the width of its row, the value label its
    // place on the group's caption line.
    void adjustAtFirstShow();

signals:
    // The user chose an entry of the list.
    void listChosen(int index);
    // The user moved one of the scroll bars.
    void scrollMoved();

private:
    ColorEditorKind m_kind;
    GroupPanel* m_group;
    QWidget* m_panel;
};

// The names' middle part for a kind: FG, BG or SW.
const char* colorEditorPrefix(ColorEditorKind kind);

// The read-outs of one channel: "00".."FF" and "0".."255".
QString channelHex(int value);
QString channelDec(int value);
