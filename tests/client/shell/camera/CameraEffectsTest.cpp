/*
 * Builds small scenes from YAML and reads back what the camera components did to their camera: the
 * depth buffers they ask for, and the materials they append to its effects. The buffer component
 * acts once frames run, on the main camera, wherever it sits itself; the others act on the camera
 * of their own object.
 */
#include <gtest/gtest.h>

#include "core/diagnostics/Log.h"
#include "engine/render/Camera.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

TEST(CameraEffects, BuffersAreAddedToTheCamerasModesKeepingThoseItHas) {
  TestContent content;
  const auto main = content.Instantiate("{tag: MainCamera, Camera: {depthTextureMode: Depth}}")->GetComponent<Camera>();
  const auto other = content.Instantiate("{Camera: }")->GetComponent<Camera>();
  content.Instantiate("CameraBuffers: {normalsBuffer: false}");
  RunFrames();
  // A component with its buffer switched off adds nothing, and must not reset the mode either.
  EXPECT_EQ(main->depthTextureMode, DepthTextureMode::Depth);

  content.Instantiate("CameraBuffers: {normalsBuffer: true}");
  RunFrames();
  EXPECT_EQ(main->depthTextureMode, DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
  EXPECT_EQ(other->depthTextureMode, DepthTextureMode::None) << "only the main camera";

  // The camera's own mode is set as soon as it is made, before anything starts.
  const auto own =
      content.Instantiate("{Camera: {depthTextureMode: Depth}, CameraDepthMode: }")->GetComponent<Camera>();
  // No frames have run since the object was made, so the mode cannot have waited for a first
  // update.
  EXPECT_EQ(own->depthTextureMode, DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
}

TEST(CameraEffects, OutlinesSetTheirShadersFromTheirSettings) {
  TestContent content;
  const auto camera = content
                          .Instantiate(R"yaml(
    Camera:
    SobelOutline: {depthBias: 3}
    SobelOutlineNoDepth: {thickness: 2, color: ff0000}
  )yaml")
                          ->GetComponent<Camera>();
  RunFrames();
  // Effects come in the order in which the components are listed, which the two indices below rely
  // on.
  ASSERT_EQ(camera->effects.size(), 2u);
  const Material& depth = *camera->effects[0];
  EXPECT_EQ(depth.GetShader()->Name().View(), "PostProcessing/SobelOutline");
  // Only the depth bias is given in the scene, so these show the defaults reaching the shader.
  for (const char* property : {"_OutlineThickness", "_OutlineDepthMultiplier", "_DepthBrightness", "_SobelMix"})
    EXPECT_EQ(depth.GetFloat(property), 1) << property;
  EXPECT_EQ(depth.GetFloat("_OutlineDepthBias"), 3);
  EXPECT_EQ(depth.GetColor("_OutlineColor"), Color::Black());

  const Material& normals = *camera->effects[1];
  EXPECT_EQ(normals.GetShader()->Name().View(), "PostProcessing/SobelOutlineNoDepth");
  EXPECT_EQ(normals.GetFloat("_OutlineThickness"), 2);
  for (const char* property : {"_OutlineNormalMultiplier", "_OutlineNormalBias", "_NormalBrightness"})
    EXPECT_EQ(normals.GetFloat(property), 1) << property;
  EXPECT_EQ(normals.GetColor("_OutlineColor"), Color::Red());
}

TEST(CameraEffects, AnOutlineWithoutACameraDrawsNothingAndSaysWhy) {
  TestContent content;
  std::vector<std::string> errors;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  content.Instantiate("SobelOutlineNoDepth: ");
  RunFrames(1);
  // Comparing the whole list also proves that the error is reported just once in that frame.
  EXPECT_EQ(errors, std::vector<std::string>{"Failed to get PropertySheet for Sobel Outline Post-Processing effect."});
}

}  // namespace
}  // namespace pelluna
