/*
 * Declares the delegate that paints group tiles for VxNavGroupListView, reading records through
 * the view and owning the labels it renders names with.
 */
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <memory>

class QLabel;
class VxNavGroupListView;

// Paints a group as a small rounded tile sized to its name.
class VxNavGroupListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VxNavGroupListDelegate(VxNavGroupListView *view);
    // Defined in the source file, where QLabel is complete, as the unique_ptr members need.
    ~VxNavGroupListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QColor background() const { return m_background; }
    QColor selectedBackground() const { return m_selectedBackground; }
    QColor border() const { return m_border; }

private:
    // Not owned; the view is also the delegate's QObject parent.
    VxNavGroupListView *m_view;
    std::unique_ptr<QLabel> m_name;
    std::unique_ptr<QLabel> m_nameActive;
    QColor m_background;
    QColor m_selectedBackground;
    QColor m_border;
};
