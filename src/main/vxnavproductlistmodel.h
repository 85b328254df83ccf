/*
 * Record list model over borrowed product pointers, adding nothing to its base.
 */
#pragma once

#include "main/vxrecordlistmodel.h"
#include "repository/rdtoproduct.h"

class VxNavProductListModel : public VxRecordListModel<RDtoProduct>
{
public:
    using VxRecordListModel::VxRecordListModel;
};
