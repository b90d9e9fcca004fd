#pragma once
// The entrance door's voice: its opening animation calls openDoor as the leaf starts to
// slide. Switched off on a return to the floor, so the entrance stays quiet.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class Door_Sound : public engine::Component {
    ENGINE_CLASS(Door_Sound)

  public:
    engine::Ref<engine::AudioSource> DoorSound;  // none: the source on the door itself

    void openDoor();
};
