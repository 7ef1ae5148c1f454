// The page around the game: the start-up dialog in HTML, the message boxes, and
// the saves kept in the browser (download, bring in). The game's rules stay in
// the WebAssembly core; this only shows what it says and passes back the answers.
"use strict";

const kTwipsPerPixel = 15;
const kControl = { Image1: 0, Check1: 8, Command1: 9, Command2: 10, Command3: 11 };
const kKind = { Picture: 0, Label: 1, CentredLabel: 2, CheckBox: 3, Button: 4 };
const kIconGlyphs = ["", "\u2139", "?", "!", "\u2716"];
const kMaxSaveBytes = 1024 * 1024;
const kSaveSuffix = ".tvs";

function px(twips) {
  return Math.round(twips / kTwipsPerPixel) + "px";
}

// --- Message boxes: one at a time, in the order asked. -------------------------

const boxQueue = [];
let boxOpen = false;

// kind: "ok", "yesno" or "prompt". Resolves to "ok", "yes", "no", or the typed
// text (a cancelled prompt gives "", as the desktop's input box does).
function box(kind, title, text, icon) {
  return new Promise((resolve) => {
    boxQueue.push({ kind, title, text, icon: icon || 0, resolve });
    if (!boxOpen) showNextBox();
  });
}

function showNextBox() {
  const next = boxQueue.shift();
  if (!next) {
    boxOpen = false;
    keysToGame();
    return;
  }
  boxOpen = true;
  const dialog = document.getElementById("box");
  document.getElementById("box-title").textContent = next.title;
  document.getElementById("box-icon").textContent = kIconGlyphs[next.icon] || "";
  document.getElementById("box-text").textContent = next.text;
  const field = document.getElementById("box-field");
  field.hidden = next.kind != "prompt";
  field.value = "";
  const buttons = document.getElementById("box-buttons");
  buttons.replaceChildren();
  const choices =
    next.kind == "yesno" ? [["Yes", "yes"], ["No", "no"]] : next.kind == "prompt" ? [["OK", "ok"], ["Cancel", "cancel"]] : [["OK", "ok"]];
  let finished = false;
  const finish = (choice) => {
    if (finished) return;
    finished = true;
    stopPad();
    dialog.close();
    let result = choice;
    if (next.kind == "prompt") result = choice == "ok" ? field.value : "";
    next.resolve(result);
    showNextBox();
  };
  for (const [label, choice] of choices) {
    const button = document.createElement("button");
    button.textContent = label;
    button.addEventListener("click", () => finish(choice));
    buttons.appendChild(button);
  }
  dialog.onkeydown = (event) => {
    const key = event.key.toLowerCase();
    if (next.kind == "yesno" && (key == "y" || key == "n")) {
      event.preventDefault();
      finish(key == "y" ? "yes" : "no");
    } else if (key == "enter" && next.kind == "prompt") {
      event.preventDefault();
      finish("ok");
    }
  };
  // Escape answers as the last button does (No, Cancel), or OK alone.
  dialog.oncancel = (event) => {
    event.preventDefault();
    finish(choices[choices.length - 1][1]);
  };
  dialog.showModal();
  if (next.kind == "prompt") field.focus();
  else buttons.firstChild.focus();
  // A controller answers a box as on the desktop: A the first button, B the last.
  const stopPad = watchPadButtons([0, 1], (button) => {
    if (button == 0) finish(choices[0][1]);
    if (button == 1) finish(choices[choices.length - 1][1]);
  });
}

// The controllers' presses of the given buttons (standard mapping), polled
// until the returned function stops it. A button held when the watch starts is
// no press.
function watchPadButtons(buttons, onPress) {
  if (!navigator.getGamepads) return () => {};
  const held = new Set();
  const poll = (report) => {
    for (const pad of navigator.getGamepads()) {
      if (!pad) continue;
      for (const i of buttons) {
        const id = pad.index + ":" + i;
        const pressed = pad.buttons[i] && pad.buttons[i].pressed;
        if (pressed && !held.has(id) && report) onPress(i);
        if (pressed) held.add(id);
        else held.delete(id);
      }
    }
  };
  poll(false);
  const timer = setInterval(() => poll(true), 50);
  return () => clearInterval(timer);
}

// --- The keyboard. -------------------------------------------------------------

// The game hears the keyboard only while its canvas has the focus: after a
// button of the page, a box or a click on the picture, the keys go back to it.
let gameOn = false;
function keysToGame() {
  if (!gameOn || boxOpen || document.getElementById("saves").open) return;
  document.getElementById("canvas").focus();
}

// --- Saves in the browser. ----------------------------------------------------

// Said on the page, and kept there while it holds: the player must know that a
// save made now is gone with the page (private windows, a full quota).
function savesNotKept(why) {
  console.error("tolvarin: " + why);
  const notice = document.getElementById("saves-notice");
  notice.textContent =
    "This browser does not keep the saves: " + why + ". A game saved now is lost when the page closes; " +
    '"Download save" keeps it on this computer.';
  notice.hidden = false;
}

// The saves could not be read back: copying the folder to IndexedDB would then
// delete there whatever it did not read, so nothing is copied at all.
let savesUnread = false;
let keeping = false;
let keepAgain = false;
let copyFailed = null;
// Copies the save folder to IndexedDB: one transaction, so a save is kept whole
// or not at all. Asked while a copy runs, it copies once more afterwards.
function keepSaves() {
  if (savesUnread) return;
  if (keeping) {
    keepAgain = true;
    return;
  }
  keeping = true;
  let finished = false;
  const finish = (error) => {
    if (finished) return;
    finished = true;
    copyFailed = null;
    keeping = false;
    if (error) savesNotKept("the saves could not be written to its storage (" + error + ")");
    // A later copy takes the whole folder: once one succeeds, everything is kept again.
    else document.getElementById("saves-notice").hidden = true;
    if (keepAgain) {
      keepAgain = false;
      keepSaves();
    }
  };
  copyFailed = (error) => finish(error || "the browser stopped the copy");
  FS.syncfs(false, finish);
}

// emscripten's IDBFS loses the errors of its copy: a failed write reaches its
// callback as no error at all, and an aborted transaction (a full quota aborts
// it as it commits) never calls back. The page listens to the copy itself.
function watchCopies(db) {
  if (!db || db.watched_) return;
  db.watched_ = true;
  const transaction = db.transaction;
  db.transaction = function (stores, mode) {
    const started = transaction.apply(this, arguments);
    if (mode == "readwrite") {
      started.addEventListener("error", (event) => copyFailed && copyFailed(event.target.error));
      started.addEventListener("abort", () => copyFailed && copyFailed(started.error));
    }
    return started;
  };
}

function saveNames() {
  let names = [];
  try {
    names = FS.readdir("/saves").filter((n) => n.endsWith(kSaveSuffix) && FS.isFile(FS.stat("/saves/" + n).mode));
  } catch (e) {
    names = [];
  }
  return names.sort();
}

function download(name) {
  const bytes = FS.readFile("/saves/" + name);
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

async function downloadClicked() {
  try {
    await offerDownload();
  } finally {
    keysToGame();
  }
}

async function offerDownload() {
  // The game's own save once it has one; before it (or without a save name), the
  // start page's choice of the browser's saves.
  const current = Module.ccall("tolvarin_current_save_file", "string", [], []);
  if (current && FS.analyzePath(current).exists) {
    download(current.split("/").pop());
    return;
  }
  const names = saveNames();
  if (names.length == 0) {
    await box("ok", "Download", "There is no save in this browser yet.", 1);
    return;
  }
  const list = document.getElementById("save-list");
  list.replaceChildren();
  for (const name of names) {
    const button = document.createElement("button");
    button.textContent = name;
    button.addEventListener("click", () => {
      document.getElementById("saves").close();
      download(name);
    });
    list.appendChild(button);
  }
  document.getElementById("saves").showModal();
}

// The game's own save reader on a copy of the file, as a start from it reads it:
// its message, or "" when the game could start from it.
function saveFileProblem(name, shownAs, bytes) {
  const path = Module.ccall("tolvarin_save_check_file", "string", ["string"], [name]);
  FS.writeFile(path, bytes);
  try {
    return Module.ccall("tolvarin_save_file_problem", "string", ["string", "string"], [name, shownAs]);
  } finally {
    FS.unlink(path);
  }
}

// A save file from the player's computer becomes a save of this browser, under
// its own name, and the start page's choice.
async function bringInSave(file) {
  const lower = file.name.toLowerCase();
  const name = lower.endsWith(kSaveSuffix) ? file.name.slice(0, -kSaveSuffix.length) : file.name;
  const problem = Module.ccall("tolvarin_save_name_problem", "string", ["string"], [name]);
  if (problem) {
    await box("ok", "Load a save file", 'The file "' + file.name + '" cannot be used: ' + problem, 4);
    return;
  }
  if (file.size > kMaxSaveBytes) {
    await box("ok", "Load a save file", 'The file "' + file.name + '" is too large to be a save file.', 4);
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const unplayable = saveFileProblem(name, file.name, bytes);
  if (unplayable) {
    await box("ok", "Load a save file", unplayable + "\nThe file was not brought in; the saves of this browser are as they were.", 4);
    return;
  }
  const path = Module.ccall("tolvarin_save_file", "string", ["string"], [name]);
  if (FS.analyzePath(path).exists) {
    const answer = await box("yesno", "Load a save file", 'This browser has a save "' + name + '" already. Replace it?', 2);
    if (answer != "yes") return;
  }
  // A whole new file, renamed over the old one, as the game writes its saves.
  FS.writeFile(path + ".tmp", bytes);
  FS.rename(path + ".tmp", path);
  keepSaves();
  Module.ccall("tolvarin_load_filename_clicked", null, ["string"], [name]);
}

// --- The start-up dialog. -----------------------------------------------------

const controls = new Map();
let prompts = null;

function fitSetup() {
  const setup = document.getElementById("setup");
  if (setup.hidden) return;
  const width = setup.offsetWidth;
  const height = setup.offsetHeight + 60;
  const factor = Math.max(1, Math.floor(Math.min(window.innerWidth / width, window.innerHeight / height)));
  setup.style.zoom = String(Math.min(factor, 3));
}
window.addEventListener("resize", fitSetup);

function clicked(id) {
  if (id == kControl.Command1) {
    Module.ccall("tolvarin_start_clicked", null, ["number"], [-1]);
  } else if (id == kControl.Command3) {
    box("prompt", prompts.loadTitle, prompts.load, 0).then((answer) =>
      Module.ccall("tolvarin_load_filename_clicked", null, ["string"], [answer]),
    );
  } else if (id == kControl.Command2) {
    box("prompt", prompts.codeTitle, prompts.code, 0).then((answer) =>
      Module.ccall("tolvarin_enter_code_clicked", null, ["string"], [answer]),
    );
  }
}

// The start page from a controller, as the desktop's dialog: the D-pad moves
// between the controls, A presses, B leaves the focus where it was.
const kPadOrder = [kControl.Check1, kControl.Command1, kControl.Command3, kControl.Command2];
let stopSetupPad = () => {};
function watchPadOnSetup() {
  stopSetupPad = watchPadButtons([0, 12, 13, 14, 15], (button) => {
    if (!boxOpen) padPressedOnSetup(button);
  });
}
function padPressedOnSetup(button) {
  // The look switch below the dialog comes last.
  const order = kPadOrder.map((id) => controls.get(id)).concat([document.getElementById("look-shaped")]).filter((e) => e && !e.disabled);
  const focused = order.findIndex((e) => e == document.activeElement || e.control_ == document.activeElement);
  if (button == 0) {
    if (focused >= 0) (order[focused].control_ || order[focused]).click();
    return;
  }
  const step = button == 12 || button == 14 ? -1 : 1;
  const next = order[(focused + step + order.length) % order.length];
  (next.control_ || next).focus();
}

function leaveWarning(event) {
  event.preventDefault();
  event.returnValue = "";
}

Module.page = {
  savesReady(error) {
    if (error) {
      savesUnread = true;
      savesNotKept("the saves kept in its storage could not be read (" + error + ")");
    } else {
      watchCopies(IDBFS.dbs["/saves"]);
    }
    Module.ccall("tolvarin_saves_ready", null, [], []);
  },
  keepSaves,
  // Whether a copy to IndexedDB is still running (the tests wait for it).
  keepingSaves: () => keeping || keepAgain,

  beginSetup(title, widthTwips, heightTwips) {
    document.getElementById("setup-title").textContent = title;
    const area = document.getElementById("setup-area");
    area.style.width = px(widthTwips);
    Module.page.setSetupHeight(heightTwips);
  },
  addControl(id, kind, left, top, width, height, caption, tooltip) {
    let element;
    if (kind == kKind.Picture) {
      element = document.createElement("canvas");
      element.width = 180;
      element.height = 40;
      element.className = "title";
    } else if (kind == kKind.CheckBox) {
      element = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.checked = true;
      element.append(box, " " + caption);
      element.control_ = box;
    } else if (kind == kKind.Button) {
      element = document.createElement("button");
      element.textContent = caption;
      if (id == kControl.Command1) element.className = "start";
      element.addEventListener("click", () => clicked(id));
    } else {
      element = document.createElement("div");
      element.textContent = caption;
      if (kind == kKind.CentredLabel) element.className = "centred";
    }
    if (tooltip) element.title = tooltip;
    element.style.left = px(left);
    element.style.top = px(top);
    element.style.width = px(width);
    element.style.height = px(height);
    element.dataset.control = id;
    document.getElementById("setup-area").appendChild(element);
    controls.set(id, element);
  },
  addNote(text, left, top, width, height) {
    const note = document.createElement("div");
    note.textContent = text;
    Object.assign(note.style, { left: px(left), top: px(top), width: px(width), height: px(height) });
    document.getElementById("setup-area").appendChild(note);
  },
  setPrompts(load, loadTitle, code, codeTitle) {
    prompts = { load, loadTitle, code, codeTitle };
  },
  setTitleFrames(rgba, width, height, frames, ms) {
    const canvas = controls.get(kControl.Image1);
    if (!canvas) return;
    const context = canvas.getContext("2d");
    const frameBytes = width * height * 4;
    let frame = 0;
    const draw = () => {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, frame * frameBytes, frameBytes), width, height), 0, 0);
      frame = (frame + 1) % frames;
    };
    draw();
    canvas.timer_ = setInterval(draw, ms);
  },
  showSetup() {
    // The game's own icon, as the desktop's window has it.
    if (FS.analyzePath("/data/tolvarin.png").exists) {
      const icon = document.createElement("link");
      icon.rel = "icon";
      icon.href = URL.createObjectURL(new Blob([FS.readFile("/data/tolvarin.png")], { type: "image/png" }));
      document.head.appendChild(icon);
    }
    document.getElementById("status").textContent = "";
    document.getElementById("setup").hidden = false;
    document.getElementById("look-choice").hidden = false;
    document.getElementById("bring-in").hidden = false;
    document.getElementById("page-buttons").hidden = false;
    fitSetup();
    controls.get(kControl.Command1).focus();
    watchPadOnSetup();
  },
  askBeforeStart(text, title, icon) {
    box("yesno", title, text, icon).then((answer) =>
      Module.ccall("tolvarin_start_clicked", null, ["number"], [answer == "yes" ? 1 : 0]),
    );
  },
  showBox(text, title, icon) {
    box("ok", title, text, icon);
  },
  setCaption(id, text) {
    const element = controls.get(id);
    if (element) element.textContent = text;
  },
  setEnabled(id, enabled) {
    const element = controls.get(id);
    if (element) element.disabled = !enabled;
  },
  setFocus(id) {
    const element = controls.get(id);
    if (element) element.focus();
  },
  isChecked(id) {
    const element = controls.get(id);
    return !!(element && element.control_ && element.control_.checked);
  },
  setSetupHeight(twips) {
    document.getElementById("setup-area").style.height = px(twips);
    fitSetup();
  },
  closeSetup() {
    stopSetupPad();
    const canvas = controls.get(kControl.Image1);
    if (canvas && canvas.timer_) clearInterval(canvas.timer_);
    document.getElementById("setup").hidden = true;
    document.getElementById("look-choice").hidden = true;
  },
  // The start page's look switch: shaped unless the player took it off.
  shapedLook() {
    const box = document.getElementById("look-shaped");
    return !box || box.checked ? 1 : 0;
  },
  cannotStart(message) {
    box("ok", "Tolvarin", message, 4).then(() => location.reload());
  },
  playing() {
    // Leaving the page ends the game where it stands: the browser asks first.
    window.addEventListener("beforeunload", leaveWarning);
    document.getElementById("bring-in").hidden = true;
    const canvas = document.getElementById("canvas");
    canvas.hidden = false;
    fitCanvas();
    gameOn = true;
    canvas.focus();
  },
  ended() {
    gameOn = false;
    window.removeEventListener("beforeunload", leaveWarning);
    document.getElementById("play-again").hidden = false;
    document.getElementById("play-again").focus();
  },
  askInGame(text, title, yesNo, icon) {
    box(yesNo ? "yesno" : "ok", title, text, icon).then((answer) => {
      Module.ccall("tolvarin_answer", null, ["number"], [answer == "yes" ? 1 : answer == "no" ? 2 : 0]);
      keysToGame();
    });
  },
};

document.getElementById("download").addEventListener("click", downloadClicked);
document.getElementById("bring-in").addEventListener("click", () => document.getElementById("save-file").click());
document.getElementById("save-file").addEventListener("change", (event) => {
  const file = event.target.files[0];
  event.target.value = "";
  if (file) bringInSave(file);
});
document.getElementById("play-again").addEventListener("click", () => location.reload());
document.getElementById("saves-close").addEventListener("click", () => document.getElementById("saves").close());
document.getElementById("saves").addEventListener("close", keysToGame);
// SDL takes the canvas's mouse and touch presses for itself, and with them the
// focus a click would give: a press on the picture hands the keys back here.
document.getElementById("canvas").addEventListener("pointerdown", keysToGame);
