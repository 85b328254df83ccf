/*
 * Names the shared record list model for product category records.
 */
#pragma once

#include "main/vxrecordlistmodel.h"
#include "repository/rdtoproductcategory.h"

class VxNavCategoryListModel : public VxRecordListModel<RDtoProductCategory>
{
public:
    using VxRecordListModel::VxRecordListModel;
};
