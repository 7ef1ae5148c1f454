// The browser tests' hooks. ?script=NAME (a headless script, from the page's own
// origin) drives the game as the headless run plays it: the script lands at
// /script.txt before the game starts, each shot line keeps the canvas in
// Module.scriptShots[its file name] (RGBA, base64), and Module.scriptEnded says
// why the run stopped ("script done" at the end of the script).
(function () {
  const name = new URLSearchParams(location.search).get("script");
  if (!name) return;
  Module.scriptGiven = true;
  // No start page: the script's header starts the game.
  document.getElementById("canvas").hidden = false;
  Module.scriptShots = {};
  Module.scriptEnded = null;
  Module.keepShot = (file) => {
    Module.scriptShots[file] = canvasPixels();
  };
  const stopped = Module.onStopped;
  Module.onStopped = (why) => {
    Module.scriptEnded = why;
    if (stopped) stopped(why);
  };
  // Held until the script is in the page's file system; a script that cannot be
  // fetched leaves the file out, and the game says so.
  Module.preRun = (Module.preRun || []).concat([
    () => {
      addRunDependency("script");
      fetch(name)
        .then((reply) => {
          if (!reply.ok) throw new Error(name + ": " + reply.status);
          return reply.text();
        })
        .then((text) => FS.writeFile("/script.txt", text))
        .catch((error) => console.error("tolvarin: the script cannot be fetched: " + error))
        .finally(() => removeRunDependency("script"));
    },
  ]);
})();
