#pragma once

#include <QGroupBox>

// A titled group of sidebar entries.
class VxSidebarMenuGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit VxSidebarMenuGroup(QWidget *parent = nullptr);
};
