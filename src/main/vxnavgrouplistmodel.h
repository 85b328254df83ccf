/*
 * Record list model over borrowed product group pointers, adding nothing to its base.
 */
#pragma once

#include "main/vxrecordlistmodel.h"
#include "repository/rdtoproductgroup.h"

class VxNavGroupListModel : public VxRecordListModel<RDtoProductGroup>
{
public:
    using VxRecordListModel::VxRecordListModel;
};
