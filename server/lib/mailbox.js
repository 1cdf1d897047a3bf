// The mailbox: every account finds the sample mails once. Viewing an unread mail leaves its rewards to claim
// (or nothing to do when it has none), claiming grants its items once, and deleting removes the mails with
// nothing left. Every reply to a signed-in request carries the count of unread mails beside the envelope.
// A sample mail keeps its title and text in every language, and a reply gives them in the request's.
"use strict";

const fs = require("fs");
const path = require("path");

const { ApiError, Reply } = require("./http");
const { HoldingChange } = require("./holdings");
const { languageColumn, textIn } = require("./language");

// MailState
const NOT_READ = 0;
const REWARD_REMAIN = 1;
const READ_ALL = 2;

const SAMPLE_FILE = path.join(__dirname, "..", "sample", "mail.json");

// "2026-12-28 07:05:00.000": the client shows the part before the "." in its cards.
function mailTime(date) {
    return date.toISOString().replace("T", " ").replace("Z", "");
}

function loadSampleMails(catalogue) {
    const mails = JSON.parse(fs.readFileSync(SAMPLE_FILE, "utf8")).mails;
    for (const mail of mails) {
        for (const [key] of mail.items) {
            if (!catalogue.itemByKey.has(key)) throw new Error(`the sample mail "${textIn(mail.title, "en")}" names the item "${key}", which is not in the catalogue`);
        }
    }
    return mails;
}

// A mail as a reply gives it: its title and text in the request's language.
function mailIn(mail, column) {
    return { ...mail, title: textIn(mail.title, column), description: textIn(mail.description, column) };
}

class Mailbox {
    constructor({ store, catalogue }) {
        this.store = store;
        this.catalogue = catalogue;
        this.sample = loadSampleMails(catalogue);
    }

    // The sample mails stay unread until the account's mailbox is first listed.
    unreadCount(user) {
        if (!Array.isArray(user.mails)) return this.sample.length;
        return user.mails.filter((mail) => mail.state === NOT_READ).length;
    }

    routes() {
        return mailboxRoutes(this);
    }
}

function mailboxRoutes({ store, catalogue, sample }) {
    const mailsOf = (user) => {
        if (!Array.isArray(user.mails)) {
            const when = mailTime(new Date());
            user.mails = sample.map((mail, index) => ({
                pk: index + 1, title: mail.title, description: mail.description, state: NOT_READ, when,
                itemRewards: mail.items.map(([key, value]) => ({ key, value })), packRewards: [],
            }));
            store.save(user);
        }
        return user.mails;
    };
    const mailOf = (user, params) => {
        const pk = /^\d{1,12}$/.test(params.mailID) ? Number(params.mailID) : NaN;
        const mail = mailsOf(user).find((entry) => entry.pk === pk);
        if (!mail) throw new ApiError(404, "There is no such mail.");
        return mail;
    };
    const hasRewards = (mail) => mail.itemRewards.length > 0 || mail.packRewards.length > 0;
    return [
        {
            method: "GET", path: "/api/mailbox", auth: true, handler: ({ user, headers }) =>
                new Reply({ userMailBoxes: mailsOf(user).map((mail) => mailIn(mail, languageColumn(headers))) }),
        },
        {
            method: "POST", path: "/api/mailbox/{mailID}/view", auth: true, handler: ({ user, params, headers }) => {
                const mail = mailOf(user, params);
                if (mail.state === NOT_READ) {
                    mail.state = hasRewards(mail) ? REWARD_REMAIN : READ_ALL;
                    store.save(user);
                }
                return new Reply({ userMailBox: mailIn(mail, languageColumn(headers)) });
            },
        },
        {
            method: "POST", path: "/api/mailbox/{mailID}/receive/reward", auth: true, handler: ({ user, params, headers }) => {
                const mail = mailOf(user, params);
                if (mail.state === READ_ALL) throw new ApiError(400, "The rewards of this mail were received already.");
                const change = new HoldingChange(catalogue, user);
                for (const reward of mail.itemRewards) change.grant(reward.key, reward.value);
                const updatedUserItems = change.commit();
                mail.state = READ_ALL;
                store.save(user);
                return new Reply({ userMailBox: mailIn(mail, languageColumn(headers)) }, { updatedUserItems });
            },
        },
        {
            method: "POST", path: "/api/mailbox/all/delete", auth: true, handler: ({ user }) => {
                user.mails = mailsOf(user).filter((mail) => mail.state !== READ_ALL);
                store.save(user);
                return {};
            },
        },
    ];
}

module.exports = { Mailbox };
