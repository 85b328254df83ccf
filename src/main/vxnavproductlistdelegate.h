#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <memory>

class QLabel;
class VxImage;
class VxNavProductListView;

// Paints a product tile: name at the top, price at the bottom left, picture at the bottom right.
// "navProductItemDisplayMode" other than 0 shows the name only.
class VxNavProductListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VxNavProductListDelegate(VxNavProductListView *view);
    ~VxNavProductListDelegate() override;

    // Tile size in a view `viewWidth` wide with `spacing`, where seventeen "q" measure `sampleWidth`.
    static QSize tileSize(int viewWidth, int spacing, int sampleWidth);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int displayMode() const { return m_displayMode; }
    bool showsPrice() const { return bool(m_price); }
    bool showsPicture() const { return bool(m_picture); }
    QColor background() const { return m_background; }
    QColor border() const { return m_border; }

private:
    VxNavProductListView *m_view;
    int m_displayMode;
    std::unique_ptr<QLabel> m_name;
    std::unique_ptr<QLabel> m_price;
    std::unique_ptr<VxImage> m_picture;
    QColor m_background;
    QColor m_border;
};
