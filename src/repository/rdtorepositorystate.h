#pragma once

// Fixed per back end; tells the screens what the installed repository can do.
class RDtoRepositoryState
{
public:
    RDtoRepositoryState() = default;
    RDtoRepositoryState(bool flagOne, bool flagTwo, int number) : flagOne(flagOne), flagTwo(flagTwo), number(number) {}

    bool flagOne = false;
    bool flagTwo = false;
    int number = -1;
};
