/*
 * Keeps the current application and the GL attributes in process-wide variables; a destructor
 * clears the pointer only while it still names that object, not a newer one.
 */
#include "engine/Application.h"

namespace eng {
namespace {
Application* g_instance = nullptr;
GLContextAttrs g_attrs;
}  // namespace

Application::Application() { g_instance = this; }

Application::~Application() {
  if (g_instance == this) g_instance = nullptr;
}

void Application::initGLContextAttrs() {}

Application* Application::getInstance() { return g_instance; }
void Application::setGLContextAttrs(GLContextAttrs attrs) { g_attrs = attrs; }
GLContextAttrs Application::getGLContextAttrs() { return g_attrs; }

}  // namespace eng
