#pragma once

#include <QPushButton>

// A sidebar entry; the active one carries the default flag, which the style sheet marks.
class VxSidebarMenuItem : public QPushButton
{
    Q_OBJECT
public:
    explicit VxSidebarMenuItem(QWidget *parent = nullptr);
};
