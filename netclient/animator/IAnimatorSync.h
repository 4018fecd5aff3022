#pragma once

namespace netclient {

// Receives the animator values that arrive for a copy of an entity; the scene binding passes them to its
// animator. Called on the main thread, inside the pump.
class IAnimatorSync {
public:
    virtual ~IAnimatorSync() = default;

    virtual void SetFloat(int id, float value) = 0;
    virtual void SetInt(int id, int value) = 0;
    virtual void SetBool(int id, bool value) = 0;
    virtual void SetTrigger(int id, bool value) = 0;
};

}  // namespace netclient
