#pragma once

#include "engine/scene/Event.h"
#include "sdk/Tamblor.h"

namespace frelm {

// Brings the SDK's services up, and tells the game when they are.
class TamblorBehaviour {
public:
    using InitFinished = Event<const TamblorInitCallbackResult&>;

    static TamblorBehaviour& Instance();

    void Start(const std::string& configPath);

    void Subscribe(const Tracked& owner, InitFinished::Callback callback);
    void Unsubscribe(const Tracked& owner) { _initFinished.Unsubscribe(owner); }

private:
    void Finish();

    InitFinished _initFinished;
    std::optional<TamblorInitCallbackResult> _result;
};

}  // namespace frelm
