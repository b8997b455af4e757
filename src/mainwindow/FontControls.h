#pragma once
// The font controls: the font-name row at the top of grbText, and the group
// grbFontParam with its rows for size, style, alignment and character set.
// They only hold and show values; the main window's handlers apply them.

#include <QObject>

class FontNameBox;
class GroupPanel;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;
class SizeEdit;
class SpinButton;

class FontControls : public QObject {
    Q_OBJECT
public:
    // Design widths of the row labels.
    static constexpr int SizeLabelWidth = 30;
    static constexpr int StyleLabelWidth = 33;
    static constexpr int AlignmentLabelWidth = 56;

    // Builds the font-name row inside grbText and grbFontParam at its place there.
    FontControls(GroupPanel* grbText, QWidget* parent);

    QToolButton* btnFontName = nullptr;
    FontNameBox* cmbFontName = nullptr;
    GroupPanel* grbFontParam = nullptr;
    QWidget* pnlFontParam = nullptr;
    QLabel* lblSize = nullptr;
    SizeEdit* edSize = nullptr;
    SpinButton* btnSize = nullptr;
    QLabel* lblStyle = nullptr;
    QFrame* pnlStyle = nullptr;
    QToolButton* btnBold = nullptr;
    QToolButton* btnItalic = nullptr;
    QToolButton* btnUnderline = nullptr;
    QToolButton* btnStrikeout = nullptr;
    QLabel* lblAlignment = nullptr;
    QFrame* pnlAlignment = nullptr;
    QToolButton* btnLeft = nullptr;
    QToolButton* btnCenter = nullptr;
    QToolButton* btnRight = nullptr;
    QButtonGroup* alignmentGroup = nullptr;
    QComboBox* cmbCharset = nullptr;

    // FontStyle from the pressed style buttons: Bold 1, Italic 2, Underline 4, Strikeout 8.
    int styleFromButtons() const;
    void pressStyleButtons(int style);
    // Presses the alignment button with this tag (0 left, 2 centre, 1 right).
    void pressAlignment(int tag);
    // The pressed alignment button's tag, or -1 when none is pressed yet.
    int pressedAlignment() const;
    // The character-set number of a charset entry.
    int charsetNumberAt(int index) const;

    // Places the font-name list after the button, to the end of the row.
    void placeFontNameRow(int buttonWidth);
    // At first show: the charset list takes the full width of its row.
    void widenCharsetList();

signals:
    void fontsViewerRequested();
    void fontNameChosen(int index);
    void sizeUp();
    void sizeDown();
    void styleClicked();
    void alignmentClicked(int tag);
    void charsetChosen(int index);

private:
    void buildFontNameRow(GroupPanel* grbText);
    void buildSizeRow();
    void buildStyleRow();
    void buildAlignmentRow();
    void buildCharsetRow();
};
