#pragma once
// The shadow lists of grbShadow: the size list (0 to 31, its entries drawn by
// ComboBoxDrawItem) and the position list (four corners, named in the
// interface language). The shadow colour editor sits below them.

#include <QComboBox>
#include <QObject>
#include <QStyledItemDelegate>

class QPainter;

// Draws one entry of the size list into its rectangle: "0" bold red, every
// other entry navy, right-aligned 6 pixels inside the right edge, at the top.
void ComboBoxDrawItem(QPainter& painter, const QRect& rect, const QString& text, const QFont& listFont);

// The size list: its closed box and its dropped-down entries both drawn by ComboBoxDrawItem.
class ShadowSizeBox : public QComboBox {
    Q_OBJECT
public:
    explicit ShadowSizeBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ShadowSizeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class ShadowControls : public QObject {
    Q_OBJECT
public:
    static constexpr int RowHeight = 26;

    // Builds the first row of the panel: the size list at its left end, the
    // position list after it (moved to the row's right end at first show).
    explicit ShadowControls(QWidget* panel);

    ShadowSizeBox* cmbShadow_Size = nullptr;
    QComboBox* cmbShadow_Pos = nullptr;

    // The position entries: a space and the name in the interface language,
    // replaced in place so the selection stays.
    void renamePositions();
    void adjustAtFirstShow();

signals:
    // A new choice in either list.
    void parametersChosen();

private:
    QWidget* m_panel;
};
