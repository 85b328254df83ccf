#pragma once

#include "component/basedialog.h"

namespace Ui {
class DlgQuestion;
}

// The modal message and yes/no question. Its buttons answer the POS keyboard's cancel and
// enter keys (whatever keys the configured keyboard model uses for them).
class DlgQuestion : public BaseDialog
{
    Q_OBJECT
public:
    explicit DlgQuestion(QWidget *parent = nullptr, bool isConfirm = false);
    ~DlgQuestion() override;

    void setKeyGuide(const QString &text);
    void setMessage(const QString &text);
    QString message() const;
    int mode() const { return m_mode; }

    static void showMessage(QWidget *parent, const QString &title, const QString &text);
    static bool ask(QWidget *parent, const QString &text, bool withKeyGuide = false);

public slots:
    void onLoad() override;

private slots:
    void on_btCancel_clicked();
    void on_btOk_clicked();
    void on_DlgQuestion_finished(int result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::DlgQuestion *ui;
    int m_mode = 0;
};
