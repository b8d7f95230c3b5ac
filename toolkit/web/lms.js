// The student's progress, reported to a course's learning management system
// (LMS) that the page runs in, through the SCORM 1.2 run-time it offers: an
// object `API` in the page's own window or a window above it, or else in the
// window that opened the page or one above that. Where there is none (the
// file opened from the disk, the site on any server) nothing is called,
// nothing is listened to and nothing changes.
//
// Found, the run-time hears (docs/lms.md): the lesson status "incomplete" at
// the start and "completed" once every page's task (each exercise) has been
// done, the score 0 to 100 in proportion to the tasks done at least once in
// the attempt, the pages done so far (the suspend data, so that a resumed
// attempt goes on from there), and on leaving (cmi.core.exit "suspend" while
// tasks are left) the session's time; every change is committed at once.
// "Konec", and the page being closed, finish the attempt.
//
// The report is a side effect: nothing on the page waits for it, reads it or
// shows it. Calls are made after the frame that shows what a click changed,
// so that a slow run-time holds up no result on the screen; a run-time that
// refuses to start is left alone from then on; any other call that fails,
// returns an error or throws is simply passed over; no call is ever made
// again for the same value, and nothing is written to the page or the
// console.
mergeInto(LibraryManager.library, {
  $lms: {
    api: null,
    // 'none' (no run-time, or it refused to start), 'waiting' (found, not
    // yet started), 'open', 'ended'.
    state: 'none',
    recording: true,  // not in the LMS's review or browse mode
    tasks: {},        // page name -> done now
    solved: [],       // pages done at least once in the attempt, in order
    sent: {},         // element -> the value last handed to the run-time
    status: '',       // the lesson status as the LMS holds it
    raw: '',          // the score as the LMS holds it
    started: 0,
    scheduled: false,
    cancel: function() {},
    ending: false,

    // Per SCORM 1.2's run-time environment: the window and those above it,
    // then the opener and those above it. A window of another origin on
    // the way is looked past.
    find: function() {
      const search = (win) => {
        for (let depth = 0; win && depth < 100; depth++) {
          try {
            const api = win.API;
            if (api && typeof api.LMSInitialize === 'function') return api;
          } catch (error) {}
          let parent = null;
          try {
            parent = win.parent;
          } catch (error) {}
          if (!parent || parent === win) break;
          win = parent;
        }
        return null;
      };
      let found = search(window);
      if (!found) {
        try {
          found = search(window.opener);
        } catch (error) {}
      }
      return found;
    },

    call: function(method, a, b) {
      try {
        return lms.api[method](a, b);
      } catch (error) {
        return undefined;
      }
    },

    ok: function(result) {
      return result === true || result === 'true';
    },

    get: function(element) {
      const value = lms.call('LMSGetValue', element);
      return typeof value === 'string' ? value : '';
    },

    // Hands a value over once: true where it was new.
    set: function(element, value) {
      if (lms.sent[element] === value) return false;
      lms.sent[element] = value;
      lms.call('LMSSetValue', element, value);
      return true;
    },

    // After the next frame (so after a click's result is on the screen), or
    // a moment later where no frame comes (a page out of sight); at once
    // when the page goes out of sight (lms.now), as it does before it is
    // closed, while the LMS's own page is still sure to be there.
    later: function() {
      if (lms.scheduled) return;
      lms.scheduled = true;
      const fallback = setTimeout(lms.now, 250);
      if (document.visibilityState !== 'hidden') requestAnimationFrame(() => setTimeout(lms.now, 0));
      lms.cancel = () => clearTimeout(fallback);
    },

    now: function() {
      if (!lms.scheduled) return;
      lms.scheduled = false;
      lms.cancel();
      if (lms.ending) lms.end();
      else if (lms.state === 'waiting') lms.open(false);
      else lms.sync(false);
    },

    open: function(finishing) {
      lms.state = 'none';
      if (!lms.ok(lms.call('LMSInitialize', ''))) return;
      lms.state = 'open';
      lms.started = Date.now();
      const mode = lms.get('cmi.core.lesson_mode');
      lms.recording = mode !== 'review' && mode !== 'browse';
      if (!lms.recording) return;
      lms.status = lms.get('cmi.core.lesson_status');
      lms.raw = lms.get('cmi.core.score.raw');
      const kept = lms.get('cmi.suspend_data');
      const resumed = /^solved=([\w,]*)$/.exec(kept);
      if (resumed) {
        lms.sent['cmi.suspend_data'] = kept;
        for (const name of resumed[1].split(','))
          if (name && !lms.solved.includes(name)) lms.solved.push(name);
      }
      lms.sync(finishing);
    },

    // What the LMS should hold now, each value it has not been given yet,
    // and a commit if there was any (unless the attempt is finishing, which
    // commits by itself). Neither the status nor the score goes back: a
    // resumed or revisited attempt keeps what it reached.
    sync: function(finishing) {
      if (lms.state !== 'open' || !lms.recording) return;
      const pages = Object.keys(lms.tasks);
      const done = lms.solved.filter((name) => name in lms.tasks).length;
      const all = pages.length > 0 && done === pages.length;
      const complete = lms.status === 'completed' || lms.status === 'passed';
      let changed = false;
      const set = (element, value) => {
        if (lms.set(element, value)) changed = true;
      };
      let status = lms.status;
      if (all && !complete) status = 'completed';
      else if (!['incomplete', 'completed', 'passed', 'failed'].includes(status)) status = 'incomplete';
      if (status !== lms.status) {
        lms.status = status;
        set('cmi.core.lesson_status', status);
      }
      const score = pages.length ? Math.round((100 * done) / pages.length) : 0;
      if (!(score <= parseFloat(lms.raw))) {
        set('cmi.core.score.min', '0');
        set('cmi.core.score.max', '100');
        lms.raw = String(score);
        set('cmi.core.score.raw', lms.raw);
      }
      if (lms.solved.length) set('cmi.suspend_data', `solved=${lms.solved.join(',')}`);
      set('cmi.core.exit', all || complete ? '' : 'suspend');
      if (changed && !finishing) lms.call('LMSCommit', '');
    },

    // CMITimespan, HHHH:MM:SS.
    timespan: function(ms) {
      const seconds = Math.min(Math.floor(ms / 1000), 9999 * 3600 + 3599);
      const two = (n) => String(n).padStart(2, '0');
      return `${two(Math.floor(seconds / 3600))}:${two(Math.floor(seconds / 60) % 60)}:${two(seconds % 60)}`;
    },

    end: function() {
      lms.ending = false;
      if (lms.state === 'waiting') lms.open(true);
      if (lms.state !== 'open') return;
      // LMSFinish stores all: a page being closed has no time for a
      // commit's request of its own before it.
      lms.sync(true);
      if (lms.recording) lms.set('cmi.core.session_time', lms.timespan(Date.now() - lms.started));
      lms.state = 'ended';
      lms.call('LMSFinish', '');
    },
  },

  web_lms_begin__deps: ['$lms'],
  web_lms_begin: function() {
    const api = lms.find();
    if (!api) return;
    lms.api = api;
    lms.state = 'waiting';
    // What is waiting goes as the page goes out of sight; a page closed, or
    // left for another, ends the attempt then and there.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') lms.now();
    });
    window.addEventListener('pagehide', () => lms.end());
    lms.later();
  },

  web_lms_task__deps: ['$lms'],
  web_lms_task: function(page, done) {
    page = UTF8ToString(page);
    lms.tasks[page] = !!done;
    if (done && !lms.solved.includes(page)) lms.solved.push(page);
    if (lms.state === 'waiting' || lms.state === 'open') lms.later();
  },

  web_lms_end__deps: ['$lms'],
  web_lms_end: function() {
    if (lms.state !== 'waiting' && lms.state !== 'open') return;
    lms.ending = true;
    lms.later();
  },
});
