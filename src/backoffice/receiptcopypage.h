#pragma once

#include "component/vxcontentpage.h"
#include "repository/rdtobusinessday.h"

#include <QList>
#include <QStringList>

namespace Ui {
class ReceiptCopyPage;
}
class IRepository;
class QItemSelection;
class ReceiptListModel;
class ReceiptSearch;

// "Fiş Kopyası" (content page 102): the finished receipts of the business day, newest first,
// searched by receipt number or amount, with the earlier days a tap away. The chosen receipt
// is shown as its copy; printing it logs the copy first (the X and Z count them) and prints
// it with "KOPYA" at its top and bottom.
class ReceiptCopyPage : public VxContentPage
{
    Q_OBJECT
public:
    explicit ReceiptCopyPage(IRepository *repository, QWidget *parent = nullptr);
    ~ReceiptCopyPage() override;

    QString message() const;
    QString dayText() const;
    // The receipts shown (after the search).
    int receiptCount() const;
    // The receipt numbers shown, top to bottom.
    QList<int> receiptNumbers() const;
    void search(const QString &text);
    // Goes to the day before (or after) the one shown; false at either end.
    bool showEarlierDay();
    bool showLaterDay();
    // Chooses the shown receipt in that row; its copy appears in the preview.
    void choose(int row);
    QString preview() const;
    // Logs and prints a copy of the chosen receipt; false when nothing was chosen or the log failed.
    bool printCopy();

private:
    void showDay(int index);
    void showChosen();
    void showMessage(const QString &text);

    Ui::ReceiptCopyPage *ui;
    IRepository *m_repository;
    ReceiptListModel *m_model;
    ReceiptSearch *m_search;
    QList<RDtoBusinessDay> m_days;
    int m_dayIndex = -1;
    QStringList m_copy; // the chosen receipt's copy
    qint32 m_chosenId = 0;
};
