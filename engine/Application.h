#pragma once
// The game's application: the backend creates it, then calls its lifecycle handlers.
#include "engine/Types.h"

namespace eng {

struct GLContextAttrs {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  virtual void initGLContextAttrs();
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // The application that exists now (the most recently created one), or null.
  static Application* getInstance();
  static void setGLContextAttrs(GLContextAttrs attrs);
  static GLContextAttrs getGLContextAttrs();
};

}  // namespace eng
