#pragma once

#include "main/vxrecordlistmodel.h"
#include "repository/rdtosaleditem.h"

// The lines of the document on display, borrowed from it.
class VxSaledItemListModel : public VxRecordListModel<RDtoSaledItem>
{
public:
    using VxRecordListModel::VxRecordListModel;
};
