/*
 * Keeps the width the styled delegate asks for each entry and replaces the height with the one
 * given at construction.
 */
#include "mainwindow/ItemHeightDelegate.h"

ItemHeightDelegate::ItemHeightDelegate(int height, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_height(height)
{
}

QSize ItemHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_height);
}
