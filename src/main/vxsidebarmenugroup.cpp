/*
 * A flat group box that grows in both directions, starting at 400 by 300.
 */
#include "main/vxsidebarmenugroup.h"

VxSidebarMenuGroup::VxSidebarMenuGroup(QWidget *parent) : QGroupBox(parent)
{
    setFlat(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(400, 300);
}
