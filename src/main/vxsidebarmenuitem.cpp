/*
 * A menu button that grows with its layout, never under 50 pixels high.
 */
#include "main/vxsidebarmenuitem.h"

VxSidebarMenuItem::VxSidebarMenuItem(QWidget *parent) : QPushButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    setMinimumHeight(50);
    resize(304, 105);
}
