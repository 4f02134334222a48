#pragma once

class ObjectDialogState;

// The object property dialog.
class ObjectDialog
{
public:
    virtual ~ObjectDialog() = default;

    // Shown over its working state; true for OK.
    virtual bool editObject(ObjectDialogState &state) = 0;
};
