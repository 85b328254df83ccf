#pragma once

#include "component/vxcontentpage.h"

class QListWidgetItem;
class Sale;

namespace Ui {
class PausedSalesPage;
}

// The till's paused sales (content id 501), one row each with its time, reference, customer
// and total; touching a row takes that sale up again and closes the page.
class PausedSalesPage : public VxContentPage
{
    Q_OBJECT
public:
    enum { ContentId = 501 };
    // The row's document id.
    enum { DocumentIdRole = Qt::UserRole + 1 };

    explicit PausedSalesPage(Sale *sale, QWidget *parent = nullptr);
    ~PausedSalesPage() override;

    int rowCount() const;
    // Takes up the sale of that row; false with the message shown.
    bool open(int row);

private:
    void reload();

    Ui::PausedSalesPage *ui;
    Sale *m_sale;
};
