/*
 * Reads a JSON data asset into a map from visual name to projectile sprite name, fetched by Load
 * and parsed by FromJson.
 */
#include "src/data/collections/CatapultProjectileCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

CatapultProjectileCollection CatapultProjectileCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

CatapultProjectileCollection CatapultProjectileCollection::FromJson(const Json& document,
                                                                    const std::string& source) {
    CatapultProjectileCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // The key has no "e" after "projectil"; correcting the spelling here alone would stop it
        // matching data written with this key.
        RecordReader::NamedField<std::string>(doc, "projectilCollection", collection.projectilCollection);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
