#pragma once
// The make-up doll's object names: the contract between the make-up behaviours and the scene.
#include <array>
#include <string_view>

namespace doll_face {

inline constexpr std::string_view doll = "Dolly_Character";
inline constexpr std::string_view lips = "doli makeup_face_lips00";
inline constexpr std::string_view left_eyelash = "DoliLeftEyelash_face_lash00";
inline constexpr std::string_view right_eyelash = "DoliRightEyelash_face_lash00";
inline constexpr std::string_view left_cheek = "Cheek_L";
inline constexpr std::string_view right_cheek = "Cheek_R";

// The doll and the face parts that take the make-up pose and hide for the wrong-choice doll.
inline constexpr std::array<std::string_view, 4> posing = {doll, lips, left_eyelash, right_eyelash};

}  // namespace doll_face
