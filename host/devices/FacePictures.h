#pragma once

#include "ovraclient/Records.h"

#include <QByteArray>

/// The pictures that a simulated device keeps of a face alarm, as JPEG. Any thread may draw them.
namespace Host::FacePictures {

/// Where the face is in the scene.
constexpr ovraclient::FaceRectStruct FaceRect{0.56F, 0.24F, 0.075F, 0.17F};

/// A person in a hallway, as the camera saw them.
QByteArray DrawScene();
/// The same person, as a face library has them.
QByteArray DrawPortrait();

} // namespace Host::FacePictures
