/*
 * Declares the category tile delegate. It keeps a pointer to its view for sizes and records, owns
 * two styled name labels, and exposes the name font metrics and theme colours.
 */
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <memory>

class QLabel;
class VxNavCategoryListView;

// Paints a category as a rounded tile with its name rendered from a styled label.
class VxNavCategoryListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VxNavCategoryListDelegate(VxNavCategoryListView *view);
    ~VxNavCategoryListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The plain name label's metrics, after polishing; the view measures sample text with them.
    QFontMetrics nameFontMetrics() const;
    QColor background() const { return m_background; }
    QColor selectedBackground() const { return m_selectedBackground; }
    QColor border() const { return m_border; }

private:
    VxNavCategoryListView *m_view;
    std::unique_ptr<QLabel> m_name;
    std::unique_ptr<QLabel> m_nameActive;
    QColor m_background;
    QColor m_selectedBackground;
    QColor m_border;
};
