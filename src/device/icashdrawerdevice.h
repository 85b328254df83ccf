#pragma once

class RDtoResult;

// A cash drawer. openDrawer returns a new result the caller owns and deletes: success has code
// -1 and an empty message; a failure has a negative code (-9902 port, -9799 otherwise) and a
// message. The drawer number is passed through; no driver needs it.
class ICashDrawerDevice
{
public:
    virtual ~ICashDrawerDevice() = default;

    virtual RDtoResult *openDrawer(int drawer) = 0; // 1
    virtual RDtoResult *openDrawer() = 0;           // 2: drawer -1
};
