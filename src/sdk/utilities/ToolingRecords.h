#pragma once

#include <string>

// Records of the SDK's tooling. Nothing reads them while the game runs.
namespace frelm {

struct JenkinsConfiguration {
    std::string serverPath = "https://builds.zarquen.example";
    std::string jenkinsProjectName;
    std::string customBuildVersion;
    std::string customBuildNumber;
    std::string customBranch;
};

// How a settings editor presents a field.

struct CustomLabelAndValueAttribute {
    std::string Name;
    bool Separator = false;
};

struct CustomLabelAttribute {
    std::string Name;
};

struct ExplanationTextAttribute {
    std::string Text;
};

struct LargeHeaderAttribute {
    std::string subHeader;
    std::string header;
};

struct SubHeaderAttribute {
    std::string header;
};

struct WarningMessageAttribute {
    std::string message;
};

struct ReadOnlyAttribute {};
struct SeparatorAttribute {};
struct SpacerAttribute {};
struct MediumSpacerAttribute : SpacerAttribute {};

}  // namespace frelm
