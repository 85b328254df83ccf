/*
 * Lays out categories on the left with the groups above the products on the right, and chains the
 * choices between them. A category's selection reaches onCategoryClick, which loads its groups and
 * selects the first; that group's selection reaches onGroupClick, which loads its products. A
 * click on a product tile emits onProductAdded with the ids of the chosen category and group. The
 * empty hint replaces the product list while there are no categories and the hint text is not
 * empty.
 */
#include "main/vxproductnavigator.h"

#include "main/theme.h"
#include "main/vxnavcategorylistview.h"
#include "main/vxnavgrouplistview.h"
#include "main/vxnavproductlistview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

VxProductNavigator::VxProductNavigator(QWidget *parent)
    : QFrame(parent),
      m_categories(new VxNavCategoryListView(this)),
      m_groups(new VxNavGroupListView(this)),
      m_products(new VxNavProductListView(this)),
      m_emptyHint(new QLabel(this))
{
    // Margins and spacing follow the theme's base font size: a base of 16 gives 8-pixel margins
    // and 4-pixel spacing.
    const int base = int(fontBase());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(base / 2, base / 2, base / 2, base / 2);
    layout->setSpacing(base / 4);

    m_categories->setProperty("cssclass", QStringLiteral("categoriesContainer"));
    m_categories->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The categories take their preferred width and all the height.
    m_categories->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_categories);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(base / 4);
    m_groups->setProperty("cssclass", QStringLiteral("groupsContainer"));
    m_groups->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The groups take all the width but only their preferred height, which the group view learns
    // while painting.
    m_groups->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    right->addWidget(m_groups);
    m_products->setProperty("cssclass", QStringLiteral("productsContainer"));
    right->addWidget(m_products);
    m_emptyHint->setObjectName(QStringLiteral("lbEmptyHint"));
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->hide();
    right->addWidget(m_emptyHint);
    // Stretch 1 gives the right column all spare width.
    layout->addLayout(right, 1);

    connect(m_categories, &VxNavCategoryListView::onCategoryChanged, this, &VxProductNavigator::onCategoryClick);
    connect(m_groups, &VxNavGroupListView::onGroupChanged, this, &VxProductNavigator::onGroupClick);
    // A tap on a tile picks the product.
    connect(m_products, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // Empty ids are sent for a category or group not chosen.
        if (const RDtoProduct *product = m_products->product(index.row()))
            emit onProductAdded(m_category ? m_category->id : QString(), m_group ? m_group->id : QString(), product->id);
    });
}

void VxProductNavigator::setCategories(const RDtoProductCategoryList *categories, const QString &categoryId,
                                       const QString &groupId)
{
    Q_UNUSED(groupId) // the category's first group is chosen
    m_categories->setCategories(categories, categoryId);
    // Refreshed here because the hint depends on whether any category is left.
    updateEmptyHint();
}

void VxProductNavigator::setEmptyHint(const QString &hint)
{
    m_emptyHint->setText(hint);
    updateEmptyHint();
}

QString VxProductNavigator::emptyHint() const
{
    // Empty while the hint is hidden, even when text has been set.
    return m_emptyHint->isVisible() ? m_emptyHint->text() : QString();
}

void VxProductNavigator::updateEmptyHint()
{
    // The hint and the product list are never both shown.
    const bool show = !m_emptyHint->text().isEmpty() && m_categories->isEmpty();
    m_emptyHint->setVisible(show);
    m_products->setVisible(!show);
}

bool VxProductNavigator::hasNoCategories() const
{
    return m_categories->isEmpty();
}

void VxProductNavigator::clearAll()
{
    // The borrowed pointers are dropped before the lists are emptied, products first, then groups,
    // then categories.
    m_category = nullptr;
    m_group = nullptr;
    m_products->setProducts(nullptr);
    m_groups->setGroups(nullptr, QString());
    m_categories->setCategories(nullptr, QString());
}

void VxProductNavigator::onCategoryClick(RDtoProductCategory *selected)
{
    if (!selected)
        return;
    m_category = selected;
    m_group = nullptr;
    // Selecting the first group chains on to onGroupClick and the products; a category with no
    // groups leaves no group selected and the product list keeps what it showed.
    const QString first = selected->groups.isEmpty() ? QString() : selected->groups.first()->id;
    m_groups->setGroups(&selected->groups, first);
}

void VxProductNavigator::onGroupClick(RDtoProductGroup *selected)
{
    if (!selected)
        return;
    m_group = selected;
    // The view borrows the group's product list, which must live as long as it is shown.
    m_products->setProducts(&selected->products);
}

void VxProductNavigator::onProductClick(QMouseEvent *event, QString data)
{
    // Both arguments are ignored and nothing is done.
    Q_UNUSED(event)
    Q_UNUSED(data)
}
