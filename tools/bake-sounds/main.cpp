// Synthesises each sound of a file of recipes as FOLDER/NAME.pcm.

#include <fmt/core.h>

#include "Recipe.h"
#include "engine/storage/Files.h"

int main(int argc, char** argv) {
    using namespace frelm;
    if (argc != 3) {
        fmt::print(stderr, "usage: frelm-bake-sounds RECIPES FOLDER\n");
        return 2;
    }
    try {
        const auto text = Files::Read(argv[1]);
        // Thrown rather than printed here, so that the handler below puts the name of the recipe
        // file before it.
        if (!text) throw DataError("cannot be read");
        const Json recipes = Json::Parse(*text);
        // Each sound is written before the next is made, so a bad recipe leaves the files of those
        // before it in the folder.
        for (const auto& [name, recipe] : JsonReader(recipes).Members()) {
            const auto samples = Synthesise(recipe);
            // The bytes are the samples as they lie in memory, two each and with no header: 100
            // samples make 200 bytes.
            const std::string_view bytes(reinterpret_cast<const char*>(samples.data()),
                                         samples.size() * sizeof samples[0]);
            if (!Files::WriteSafely(fmt::format("{}/{}.pcm", argv[2], name), bytes)) return 1;
        }
    } catch (const DataError& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
