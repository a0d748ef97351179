import { pageTexts } from './page_texts.js';

// The service worker keeps the page's files for use without a network. When
// a newer version has been fetched in the background, the notice offers it;
// the page changes only when the user says so, never in the middle of a use.
export function offerUpdates(notice) {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  let userAsked = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (userAsked) {
      window.location.reload();
    }
  });

  const offer = (worker) => {
    // The first worker of a first visit is no update.
    if (!navigator.serviceWorker.controller) {
      return;
    }
    const load = document.createElement('button');
    load.type = 'button';
    load.textContent = pageTexts.updateLoad;
    load.addEventListener('click', () => {
      userAsked = true;
      worker.postMessage('take over');
    });
    notice.replaceChildren(document.createTextNode(`${pageTexts.updateReady} `), load);
  };

  navigator.serviceWorker
    .register('sw.js')
    .then((registration) => {
      if (registration.waiting) {
        offer(registration.waiting);
      }
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed') {
            offer(worker);
          }
        });
      });
    })
    .catch(() => {
      // Without a service worker (a plain http address, a browser setting)
      // the page still works while the network is there.
    });
}
