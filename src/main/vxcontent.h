#pragma once

#include <QStackedWidget>

namespace Ui {
class VxContent;
}

// The right column: page 0 (the navigator) stays; later pages are pushed and closed again.
class VxContent : public QStackedWidget
{
    Q_OBJECT
public:
    explicit VxContent(QWidget *parent = nullptr);
    ~VxContent() override;

    // Back to page 0; every later page is removed and deleted.
    void clear();
    // Closes a page: the one before it becomes current. Pages 0 and 1, and widgets that are
    // not in the stack, clear the stack instead.
    void closePage(QWidget *page);

private:
    Ui::VxContent *ui;
};
