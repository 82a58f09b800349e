/*
 * Reads a blueprint once from JSON and builds objects from it as often as they are wanted; copies
 * of a template share that blueprint.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Template::Template(const AssetFile& file) : Template(file.ReadJson(), file.Name()) {}

Template::Template(const Json& json, std::string defaultName)
    : blueprint(std::make_shared<Blueprint>(Blueprint::Read(json, std::move(defaultName)))) {}

const std::string& Template::Name() const {
    return blueprint->name;
}

Vec3 Template::LocalPosition() const {
    return blueprint->position;
}

Vec3 Template::LocalScale() const {
    return blueprint->scale;
}

// The copy is built in its parent's layer, and completely, before Add lets the scene see it.
Object& Template::Instantiate(Object* parent) const {
    return Scene::Current().Add(blueprint->Build(parent ? parent->GetLayer() : Layer::Default), parent);
}

std::unique_ptr<Object> Template::Build() const {
    return blueprint->Build(Layer::Default);
}

} // namespace Engine
