#include "main/vxproductnavigator.h"

#include "main/theme.h"
#include "main/vxnavcategorylistview.h"
#include "main/vxnavgrouplistview.h"
#include "main/vxnavproductlistview.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VxProductNavigator::VxProductNavigator(QWidget *parent)
    : QFrame(parent),
      m_categories(new VxNavCategoryListView(this)),
      m_groups(new VxNavGroupListView(this)),
      m_products(new VxNavProductListView(this))
{
    const int base = int(fontBase());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(base / 2, base / 2, base / 2, base / 2);
    layout->setSpacing(base / 4);

    m_categories->setProperty("cssclass", QStringLiteral("categoriesContainer"));
    m_categories->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_categories->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_categories);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(base / 4);
    m_groups->setProperty("cssclass", QStringLiteral("groupsContainer"));
    m_groups->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_groups->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    right->addWidget(m_groups);
    m_products->setProperty("cssclass", QStringLiteral("productsContainer"));
    right->addWidget(m_products);
    layout->addLayout(right, 1);

    connect(m_categories, &VxNavCategoryListView::onCategoryChanged, this, &VxProductNavigator::onCategoryClick);
    connect(m_groups, &VxNavGroupListView::onGroupChanged, this, &VxProductNavigator::onGroupClick);
}

void VxProductNavigator::setCategories(const RDtoProductCategoryList *categories, const QString &categoryId,
                                       const QString &groupId)
{
    Q_UNUSED(groupId) // the category's first group is chosen
    m_categories->setCategories(categories, categoryId);
}

bool VxProductNavigator::hasNoCategories() const
{
    return m_categories->isEmpty();
}

void VxProductNavigator::clearAll()
{
    m_products->setProducts(nullptr);
    m_groups->setGroups(nullptr, QString());
    m_categories->setCategories(nullptr, QString());
}

void VxProductNavigator::onCategoryClick(RDtoProductCategory *selected)
{
    if (!selected)
        return;
    const QString first = selected->groups.isEmpty() ? QString() : selected->groups.first()->id;
    m_groups->setGroups(&selected->groups, first);
}

void VxProductNavigator::onGroupClick(RDtoProductGroup *selected)
{
    if (selected)
        m_products->setProducts(&selected->products);
}

void VxProductNavigator::onProductClick(QMouseEvent *event, QString data)
{
    Q_UNUSED(event)
    Q_UNUSED(data)
}
